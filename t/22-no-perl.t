# qorl where no Perl is installed: every Perl directory and file of the
# machine is hidden in a private mount namespace.
use strict;
use warnings;
use Test::More;
use QOR::Test::Env qw(built scratch_dir);
use QOR::Test::NoPerl qw(run_without_perl perl_paths);

my $qorl = built('qorl');

subtest 'the namespace hides the machine\'s Perl' => sub {
    my ($dirs, $files) = perl_paths();
    ok scalar(grep { m{^/usr/share/perl} } @$dirs), 'the library directories are among the hidden';
    ok scalar(grep { m{/libperl\.so} } @$files), 'the interpreter library is among the hidden';
    my ($status, $out, $err) = run_without_perl(['sh', '-c',
        'perl -e "print 1" && echo perl-ran; ls /usr/share/perl5 | wc -l; wc -c < /usr/lib/x86_64-linux-gnu/libperl.so.5.36']);
    unlike $out, qr/perl-ran/, 'perl does not run';
    is_deeply [split /\s+/, $out =~ s/^\s+//r], [0, 0], 'no modules, an empty interpreter library';
};

subtest 'qorl starts its embedded interpreter and prints its usage text' => sub {
    my $base = scratch_dir();
    my ($status, $out, $err) = run_without_perl([$qorl], env => { QOR_TMPDIR => $base, QOR_GLOBAL_TEMP => undef });
    isnt $status, 0, 'non-zero status';
    like $err, qr/^Usage: \Q$qorl\E \[ -Alib\.qor \].*\n\Q$qorl\E \[ -B\|-b \] \[-Ooutfile\] src\.qor\n/,
        'the two usage lines';
};

done_testing;
