#!/usr/bin/perl
use strict;
use warnings;

=head1 NAME

script.pl - documentation between code lines

=head1 SYNOPSIS

  script.pl

=cut

warn "after the first block";

=pod

A block whose =cut line carries more words, which the interpreter ignores.

=cut these words are documentation too
warn "after the second block";
=head2 adjacent

=cut
=head2 blocks

=cut

sub f { die "in f" }
eval { f() };
print STDERR $@;
print STDERR <DATA>;
warn "before data";
__DATA__
=head1 DATA keeps its documentation

line two of the data
=cut
