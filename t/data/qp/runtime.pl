#!/usr/bin/perl
# Loads its module only while it runs, so compiling it does not show it.
use strict;
use warnings;

my $module = 'Text::Wrap';
(my $file = "$module.pm") =~ s{::}{/}g;
require $file;
{ no warnings q(once); $Text::Wrap::columns = 20; }
print Text::Wrap::wrap('', '', 'the quick brown fox jumps over the lazy dog'), "\n";
