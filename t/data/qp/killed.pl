#!/usr/bin/perl
# Ends by a signal when run: no END block runs, qp -x still packs what
# compiling it loaded.
use strict;
use warnings;
use Text::Abbrev ();
kill 'KILL', $$;
