#pragma once
// The file layer under every connection the suite opens: SQLite's default
// one for Unix, but touching no file other than the databases themselves
// and their own journals. A database may come from elsewhere (an archive,
// a folder others can write), and SQLite takes the names of further files
// from its journal: the super-journal of a transaction that spanned several
// databases, which it opens, reads and deletes when it rolls the journal
// back. The suite never spans two databases, so no such name is obeyed,
// whoever reads the journal and however.
//
// Everything is the default layer's (its files, their locks, reads and
// writes) except:
// - a file is opened, looked for or deleted only when it is a database
//   opened as such, or exactly its name with "-journal" or "-wal" after it;
//   a journal or write-ahead log that is there but is no regular file is
//   not opened; a super-journal is never opened; SQLite's own temporary
//   files, which have no name, are;
// - a path under "/proc/self/fd/" is kept as given: it reaches a folder
//   through a descriptor held open, which turned back into a path could
//   lead to whatever someone has put at that path since.
// What is refused fails with SQLite's I/O or cannot-open error, never as a
// missing file, which SQLite would take as an answer.

// The layer's name for sqlite3_open_v2, registered (not as the default) on
// the first call from any thread.
const char* Vfs_de_la_suite();
