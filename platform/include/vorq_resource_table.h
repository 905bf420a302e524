/* The layout of a program's resource table, __vorq_resources: written by
   tools/gen_resources.py into each generated resources.cpp, which includes
   this header, and read by kernel32's FindResource through the program's
   module (platform/kernel32/module/resource.cpp). */
#ifndef VORQ_RESOURCE_TABLE_H
#define VORQ_RESOURCE_TABLE_H

/* One resource; type and name are resource numbers. */
struct vorq_resource {
    unsigned long type;
    unsigned long name;
    unsigned short language;
    unsigned long size;
    const void *data;
};

struct vorq_resource_table {
    unsigned long count;
    const struct vorq_resource *entries;
};

#endif
