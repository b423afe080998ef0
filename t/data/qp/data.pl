#!/usr/bin/perl
# Reads its own data section.
use strict;
use warnings;

my @lines = <DATA>;
chomp @lines;
print scalar(@lines), ' lines: ', join('|', @lines), "\n";
__DATA__
alpha
=pod
beta

gamma
