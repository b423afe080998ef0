#!/usr/bin/perl
# Replaces itself with another program when run: no END block runs, qp -x
# still packs what compiling it loaded.
use strict;
use warnings;
use Text::Abbrev ();
exec { $^X } $^X, '-e', '0';
