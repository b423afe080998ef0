#!/usr/bin/perl
    eval 'exec /usr/bin/perl -S $0 ${1+"$@"}'
    if 0;
# A stand-in bootstrap for building the host before the real one exists:
# the plain-loader path only (usage text, or run the named script).
package __qor_pl;

my $qor_clean = "__ENV_QOR_CLEAN__               ";

BEGIN {
    Internals::QOR::BOOT() if defined &Internals::QOR::BOOT;
    eval {
        die "Usage: $0 [ -Alib.qor ] [ -Idir ] [ -Mmodule ] [ src.qor ] [ program.pl ]\n"
          . "$0 [ -B|-b ] [-Ooutfile] src.qor\n" unless @ARGV;
        my $script = shift @ARGV;
        $0 = $script;
        package main;
        do $script;
        die $@ if $@;
    };
    $::__ERROR = $@ if $@;
}

if (my $e = $::__ERROR) {
    exit($1) if $e =~ /\A_TK_EXIT_\((\d+)\)/;
    die $e;
}
1;
__END__

=head1 NAME

stand-in

=cut
