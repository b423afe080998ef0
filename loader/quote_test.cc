#include "quote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The child's command-line splitting on Windows: arguments are separated by
// blanks outside quotes; 2k backslashes before a double quote give k
// backslashes and the quote opens or closes a quoted stretch; 2k + 1 give k
// backslashes and a literal quote; other backslashes are literal.
std::vector<std::string> split_command_line(const std::string& line) {
  std::vector<std::string> args;
  size_t i = 0;
  const size_t n = line.size();
  while (true) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == n) break;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
      if (line[i] == '\\') {
        size_t run = 0;
        while (i < n && line[i] == '\\') ++run, ++i;
        if (i < n && line[i] == '"') {
          arg.append(run / 2, '\\');
          if (run % 2) arg += '"', ++i;
        } else {
          arg.append(run, '\\');
        }
      } else if (line[i] == '"') {
        quoted = !quoted;
        ++i;
      } else {
        arg += line[i++];
      }
    }
    args.push_back(arg);
  }
  return args;
}

// The launcher's step: quote the entries that need it, join with blanks.
std::string join_for_child(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& a : argv) {
    if (!line.empty()) line += ' ';
    line += argument_needs_quoting(a.c_str()) ? quote_argument(a.c_str()) : a;
  }
  return line;
}

TEST(QuoteArgument, KnownForms) {
  struct Case { const char* in; const char* want; };
  const Case kCases[] = {
      {"", "\"\""},
      {"a b", "\"a b\""},
      {"dir\\", "\"dir\\\\\""},
      {"a\"b", "\"a\\\"b\""},
      {"\\\\\\\"", "\"\\\\\\\\\\\\\\\"\""},  // three backslashes and a quote
      {"a\\b c", "\"a\\b c\""},
      {"x\\\\", "\"x\\\\\\\\\""},
  };
  for (const Case& c : kCases) EXPECT_EQ(c.want, quote_argument(c.in)) << c.in;
}

TEST(QuoteArgument, SelectionRule) {
  struct Case { const char* in; int want; };
  const Case kCases[] = {
      {"", 1},       {"plain", 0},   {"a/b.c-9", 0}, {"a\\b", 0},
      {"end\\", 1},  {"a b", 1},     {"a\tb", 1},    {"a\nb", 1},
      {"a\rb", 1},   {"a\vb", 1},    {"a\"b", 1},    {"-Mstrict", 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(c.want, argument_needs_quoting(c.in)) << c.in;
}

TEST(QuoteArgument, ChildRebuildsEveryArgument) {
  const std::vector<std::string> argv = {
      "C:\\qor dir\\qorl.exe", "", "two words", "say \"hi\"", "C:\\dir\\",
      "\\\\\\\"", "a\\\\b", "tail\\\\", "line\nfeed", "-Mstrict", "\"", "\\",
      "tab\there", "plain.txt"};
  EXPECT_EQ(argv, split_command_line(join_for_child(argv)));
}

TEST(QuoteArgument, LengthBound) {
  const char* worst[] = {"\\\\\\\\", "\"\"\"\"", "\\\"\\\""};
  for (const char* w : worst)
    EXPECT_LE(quote_argument(w).size(), 2 * std::string(w).size() + 2) << w;
}

}  // namespace
