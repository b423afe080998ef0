#!/usr/bin/perl
# Modules of its own: one split by AutoLoader, one data file run with do.
use strict;
use warnings;
use QPTest::Auto;

BEGIN { do 'QPTest/table.pl' or die "can't run QPTest/table.pl: ", $@ || $! }
print QPTest::Auto::greet('packed'), ' ', join(',', @QPTest::Table::rows), "\n";
