#!/usr/bin/perl
use strict;
use warnings;
print "missing brace\n";
sub broken {
