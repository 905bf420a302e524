/* Listings by index: where the query of a key's index-th value or subkey
   starts.  Walking a key index after index from its first row each time
   costs a walk as long as the index; a cursor kept from the last call
   makes each call one step of the key's index instead, while nothing has
   changed the rows since. */
#include "store/sql.h"

namespace store {
namespace {

/* Changes when another connection, of this process or another, commits;
   this connection's own changes are counted by SQLite apart. */
const char sql_version[] = "PRAGMA data_version";

} // namespace

DWORD start_listing(const session &s, key_id key, DWORD index, const cursor &at, listing_start &start)
{
    statement st(s, sql_version);
    int rc = st.run();
    if (rc != SQLITE_ROW)
        return error_of(rc);
    start.next = {key, index, 0, st.integer(0), sqlite3_total_changes64(s.db())};
    bool resumes = at.key == key && at.index < index && at.others == start.next.others && at.own == start.next.own;
    start.after = resumes ? at.row : INT64_MIN;
    start.skip = resumes ? index - at.index - 1 : index;
    return 0;
}

} // namespace store
