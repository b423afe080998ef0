#!/usr/bin/perl
eval 'exec /usr/bin/perl -S $0 ${1+"$@"}'
if 0; # not running under some shell
package demo;
my $field = '__ENV_QOR_CLEAN__               ';
my $hash = "a # inside a string";
#line 200 "demo.pl"
print <<"EOT", <<~'TILDE';
  kept as it is

# not a comment here
EOT
    indented body
    TILDE
print << "SPACED";
  after a blank

# still the body
SPACED
sub f {
return 1;    # a trailing comment stays
}
1;
__END__
