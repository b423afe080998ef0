#!/usr/bin/perl
# Needs a module that is not installed.
use strict;
use warnings;
use No::Such::Module;
print "never\n";
