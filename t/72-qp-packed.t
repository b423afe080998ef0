#!/usr/bin/perl
# qp packs test scripts into executables that run where no Perl is
# installed, and gives the same bytes for the same input.
use strict;
use warnings;
use Test::More;
use File::Copy ();
use QOR::Test::Env qw(built source_dir scratch_dir);
use QOR::Test::NoPerl qw(run_without_perl);
use QOR::Test::Run qw(run_cmd);

my $qp = built('qp');
my $data = source_dir() . '/t/data/qp';
my $cache = scratch_dir();

# Packs with qp; returns the executable's path (undef when qp failed).
sub pack_script {
    my ($out, @args) = @_;
    my ($status, undef, $err) = run_cmd([$qp, '-q', '-o', $out, @args], env => { QOR_GLOBAL_TMPDIR => $cache });
    is $status, 0, "qp @args" or diag $err;
    return $status == 0 ? $out : undef;
}

sub run_packed {
    my ($exe, %env) = @_;
    my ($status, $out, $err) = run_without_perl([$exe], cwd => scratch_dir(),
        env => { QOR_GLOBAL_TMPDIR => $cache, %env });
    return { status => $status, out => $out, err => $err };
}

# What the system perl prints for the script.
sub expected {
    my ($script, @inc) = @_;
    my ($status, $out, $err) = run_cmd([$^X, (map { "-I$_" } @inc), "$data/$script"]);
    die "$script fails with the system perl: $err" if $status;
    return $out;
}

subtest 'scripts run where no Perl is installed' => sub {
    my @cases = (
        ['core modules with native parts', 'natives.pl', []],
        ['its own __DATA__', 'data.pl', []],
        ['a module found with -x', 'runtime.pl', ['-x']],
        ['a module given with -M', 'runtime.pl', ['-M', 'Text::Wrap']],
        ['AutoLoader files and a file run with do', 'local.pl', ['-I', "$data/lib"], "$data/lib"],
    );
    for my $c (@cases) {
        my ($title, $script, $args, @inc) = @$c;
        my $exe = pack_script(scratch_dir() . '/app', @$args, "$data/$script") or next;
        my $run = run_packed($exe);
        is $run->{status}, 0, "$title: status 0" or diag $run->{err};
        is $run->{out}, expected($script, @inc), "$title: the output of the system perl";
    }
};

subtest 'a module loaded only at run time and not packed' => sub {
    my $exe = pack_script(scratch_dir() . '/app', "$data/runtime.pl") or return;
    my $run = run_packed($exe);
    isnt $run->{status}, 0, 'non-zero status';
    like $run->{err}, qr{\ACan't locate Text/Wrap\.pm in \@INC}, 'the interpreter names the missing module';
    is $run->{out}, '', 'nothing is printed';
};

subtest 'the same input gives the same bytes' => sub {
    my @exe = map { pack_script(scratch_dir() . '/natives', "$data/natives.pl") } 1, 2;
    my @bytes = map {
        open my $fh, '<:raw', $_ or die "can't read $_: $!";
        local $/;
        scalar <$fh>;
    } grep { defined } @exe;
    is scalar @bytes, 2, 'two packs';
    ok @bytes == 2 && $bytes[0] eq $bytes[1], 'byte-identical';
    ok -x $exe[0], 'executable';
};

subtest 'throw-away mode and a cache name' => sub {
    my $clean = pack_script(scratch_dir() . '/clean', '--clean', "$data/data.pl");
    my $named = pack_script(scratch_dir() . '/named', '-T', 'qp-test.1', "$data/data.pl");
    my $tmpdir = scratch_dir();
    for my $exe (grep { defined } $clean, $named) {
        my $run = run_packed($exe, QOR_GLOBAL_TMPDIR => $tmpdir);
        is $run->{status}, 0, "$exe runs" or diag $run->{err};
    }
    is_deeply [map { s{\A.*/}{}r } glob "$tmpdir/qor-*/*"], ['cache-qp-test.1'],
        'the named cache is kept, the throw-away directory removed';
};

subtest 'qp without the bare loader beside it' => sub {
    my $bin = scratch_dir();
    File::Copy::copy($qp, "$bin/qp") && chmod 0755, "$bin/qp" or die "can't copy $qp: $!";
    my ($status, undef, $err) = run_cmd(["$bin/qp", '-o', "$bin/app", "$data/data.pl"]);
    isnt $status, 0, 'non-zero status';
    like $err, qr{\Aqp: the bare loader \Q$bin\E/qorl is missing}, 'names the loader';
    is_deeply [glob "$bin/app*"], [], 'no output';
};

done_testing;
