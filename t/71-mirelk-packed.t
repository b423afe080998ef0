#!/usr/bin/perl
# The packed mirelk, run where no Perl is installed: in cache mode, and in
# throw-away mode (QOR_GLOBAL_CLEAN=1, and packed with qp --clean).
use strict;
use warnings;
use Test::More;
use File::Copy ();
use QOR::Test::Env qw(built scratch_dir);
use QOR::Test::NoPerl qw(run_without_perl);
use QOR::Test::Run qw(run_cmd);

my $BUFFER = 8192;
my $mirelk = built('mirelk');
my $qp = built('qp');
my $source = QOR::Test::Env::source_dir() . '/script/mirelk.pl';

# Runs $exe with @args in a new directory, caches under $tmpdir. Returns the
# run (status, out, err), the directory and the text of its morse.txt.
sub run_packed {
    my ($exe, $tmpdir, $env, @args) = @_;
    my $dir = scratch_dir();
    my ($status, $out, $err) = run_without_perl([$exe, @args], cwd => $dir,
        env => { QOR_GLOBAL_TMPDIR => $tmpdir, %$env });
    my $text;
    if (open my $fh, '<', "$dir/morse.txt") {
        local $/;
        $text = <$fh>;
    }
    return ({ status => $status, out => $out, err => $err }, $dir, $text);
}

sub longest_line {
    my ($text) = @_;
    my ($longest) = sort { $b <=> $a } map { length($_) + 1 } split /\n/, $text;
    return $longest // 0;
}

# What is left under the per-user directories of $tmpdir.
sub private_dirs {
    my ($tmpdir) = @_;
    return map { s{\A\Q$tmpdir\E/}{}r } glob "$tmpdir/qor-*/*";
}

# The runs of the application; each in a fresh cache (or throw-away) base.
sub check_runs {
    my ($exe, $env) = @_;
    my $tmpdir = scratch_dir();

    my ($run, $dir, $text) = run_packed($exe, $tmpdir, $env);
    is $run->{status}, 0, 'default run: status 0' or diag $run->{err};
    is $run->{out}, "All done.\n", 'default run: All done.';
    is $run->{err}, '', 'default run: nothing on stderr';
    $text //= '';
    cmp_ok length $text, '>=', 256_000, 'default run: at least 256,000 bytes';
    cmp_ok length $text, '<', 256_000 + $BUFFER + longest_line($text), 'default run: within one buffer and a line';
    is scalar(grep { !/\A(?:\S+ ){12,24}\z/ } split /\n/, $text), 0,
        'default run: lines of twelve items (numbers go with their word), each followed by a blank';

    ($run, $dir, $text) = run_packed($exe, $tmpdir, $env, qw(--size 20 --numr 0));
    is scalar(grep { !/\A(?:\S+ ){12}\z/ } split /\n/, $text // ''), 0, 'without numbers: exactly twelve items a line';

    ($run, $dir, $text) = run_packed($exe, $tmpdir, $env, qw(--size 0));
    is_deeply [$run->{status}, $run->{out}, $text], [0, "All done.\n", ''], '--size 0: an empty file';

    ($run, $dir, $text) = run_packed($exe, $tmpdir, $env, qw(--help --size 1));
    is $run->{status}, 0, '--help: status 0';
    my @help = split /\n/, $run->{out}, -1;
    is scalar @help, 25, '--help: 23 lines, then All done.';
    is $help[2], "$exe [ options ]", '--help: $0 is the full path of the executable';
    is $help[23], 'All done.', '--help: the file is still written';
    cmp_ok length($text // ''), '>=', 1024, '--help: with the size given';

    ($run, $dir, $text) = run_packed($exe, $tmpdir, $env, qw(--bogus --size 0));
    is $run->{status}, 0, 'a bad option: the run goes on';
    like $run->{err}, qr/\AUnknown option: bogus\n\z/, 'a bad option: the parser warns';
    is $text, '', 'a bad option: the file is written';

    my $path = "$tmpdir/no-such-dir/out.txt";
    ($run, $dir, $text) = run_packed($exe, $tmpdir, $env, '--path', $path, '--size', '0');
    isnt $run->{status}, 0, 'an unwritable path: non-zero status';
    like $run->{err}, qr/\AOops! Cannot open '\Q$path\E' for writing\.\n/, 'an unwritable path: the Oops! message';
    ok !-e $path && !defined $text, 'an unwritable path: nothing written';
    return $tmpdir;
}

subtest 'cache mode' => sub {
    my $tmpdir = check_runs($mirelk, {});
    my @left = private_dirs($tmpdir);
    is scalar @left, 1, 'one private directory is kept';
    like $left[0], qr{\Aqor-[0-9a-f]+/cache-[0-9a-f]{40}\z}, 'the cache, named by the digest';
};

subtest 'the executable found through PATH and run as ./mirelk' => sub {
    my $bin = scratch_dir();
    File::Copy::copy($mirelk, "$bin/mirelk") && chmod 0755, "$bin/mirelk" or die "can't copy $mirelk: $!";
    my $tmpdir = scratch_dir();
    for my $c ([['mirelk'], { PATH => "$bin:/usr/bin:/bin" }], [['./mirelk'], {}]) {
        my ($cmd, $env) = @$c;
        my ($status, $out) = run_without_perl([@$cmd, qw(--help --size 0 --path /dev/null)], cwd => $bin,
            env => { QOR_GLOBAL_TMPDIR => $tmpdir, %$env });
        is $status, 0, "$cmd->[0]: status 0";
        is +(split /\n/, $out)[2], "$bin/mirelk [ options ]", "$cmd->[0]: \$0 is the full path";
    }
};

subtest 'throw-away mode: QOR_GLOBAL_CLEAN=1' => sub {
    my $tmpdir = check_runs($mirelk, { QOR_GLOBAL_CLEAN => 1 });
    is_deeply [private_dirs($tmpdir)], [], 'no private directory is left';
};

subtest 'throw-away mode: packed with qp --clean' => sub {
    my $exe = scratch_dir() . '/mirelk-clean';
    my ($status, undef, $err) = run_cmd([$qp, '-q', '--clean', '-o', $exe, $source],
                                        env => { QOR_GLOBAL_TMPDIR => scratch_dir() });
    is $status, 0, 'qp --clean packs mirelk' or diag $err;
    my $tmpdir = check_runs($exe, {});
    is_deeply [private_dirs($tmpdir)], [], 'no private directory is left';
};

done_testing;
