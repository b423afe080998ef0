package QPTest::Table;
use strict;
use warnings;
our @rows = qw(one two three);
1;
