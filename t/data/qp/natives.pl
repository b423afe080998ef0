#!/usr/bin/perl
# Core modules with native parts.
use strict;
use warnings;
use POSIX qw(floor strftime);
use List::Util qw(sum max);
use Data::Dumper;
use Time::HiRes ();
use Storable qw(dclone freeze thaw);
use Encode qw(encode decode);

$Data::Dumper::Sortkeys = 1;
$Data::Dumper::Indent   = 0;
$Data::Dumper::Terse    = 1;

print 'floor ', floor(2.7), "\n";
print 'sum ', sum(1 .. 10), ' max ', max(3, 9, 4), "\n";
print 'dump ', Dumper(dclone({ a => [1, 2, 3], b => 'x' })), "\n";
print 'thaw ', thaw(freeze([4, 5]))->[1], "\n";
print 'hires ', (Time::HiRes::time() > 1e9 ? 'ok' : 'bad'), "\n";
print 'utf8 ', join(' ', map { sprintf '%02x', ord } split //, encode('UTF-8', "\x{e9}\x{20ac}")), "\n";
print 'decode ', length(decode('UTF-8', "\xc3\xa9")), "\n";
print 'strftime ', strftime('%Y-%m-%d', gmtime 86400), "\n";
