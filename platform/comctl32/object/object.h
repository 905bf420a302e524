/* The handle table of comctl32's own objects: pointer arrays and image
   lists.  A handle is a value, not the object's address, and no value is
   given out twice in a process, so a destroyed or made-up handle is told
   apart from a live one without touching memory. */
#pragma once

namespace cc {

enum class Kind : unsigned char { dpa, image_list };

/* Gives the new handle of the object, or null when the values are spent. */
void *add_handle(Kind kind, void *object);
/* The live object of that kind behind a handle, or null for any other
   value (destroyed, of another kind, or made up). */
void *find_handle(const void *handle, Kind kind);
/* Takes the handle out of the table and gives its object (null, and
   nothing taken, when find_handle would give null). */
void *remove_handle(const void *handle, Kind kind);

} // namespace cc
