#include "quote.h"

#include <cstring>

int argument_needs_quoting(const char* arg) {
  size_t n = std::strlen(arg);
  if (n == 0 || arg[n - 1] == '\\') return 1;
  return std::strpbrk(arg, " \t\n\r\v\"") != nullptr ? 1 : 0;
}

std::string quote_argument(const char* arg) {
  std::string out;
  out.reserve(2 * std::strlen(arg) + 2);
  out += '"';
  const char* p = arg;
  while (*p) {
    if (*p == '\\') {
      size_t run = std::strspn(p, "\\");
      // Backslashes are literal unless a double quote (or the closing quote
      // we add) follows them: then each one must be doubled.
      bool doubled = p[run] == '"' || p[run] == '\0';
      out.append(doubled ? 2 * run : run, '\\');
      p += run;
    } else if (*p == '"') {
      out += "\\\"";
      ++p;
    } else {
      out += *p++;
    }
  }
  out += '"';
  return out;
}
