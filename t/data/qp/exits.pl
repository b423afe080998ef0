#!/usr/bin/perl
# Fails when run: qp -x still packs what it loaded.
use strict;
use warnings;
use Text::Abbrev ();
exit 3;
