// Argument quoting for a platform whose process start joins the argument
// vector into one command line (Windows). The POSIX launcher hands argv to
// its child unchanged and never calls these; they are built and tested on
// every platform so that the Windows launcher keeps the same rules.
#ifndef QOR_LOADER_QUOTE_H_
#define QOR_LOADER_QUOTE_H_

#include <string>

// Returns 1 when `arg` must be quoted to survive the child's command-line
// splitting: it is empty, ends with a backslash, or contains a space, tab,
// line feed, carriage return, vertical tab or double quote. Else 0.
int argument_needs_quoting(const char* arg);

// Returns `arg` enclosed in double quotes, with every double quote preceded
// by a backslash and every run of backslashes that stands before a double
// quote or the end doubled, so that the child's splitting rebuilds `arg`.
// The result has at most 2n + 2 characters for an input of n characters.
std::string quote_argument(const char* arg);

#endif  // QOR_LOADER_QUOTE_H_
