#!/usr/bin/perl
# qp with the system perl: what it finds, the application zip it writes, and
# how it fails. Packing into executables is tested in t/72-qp-packed.t.
use strict;
use warnings;
use Test::More;
use Archive::Zip qw(:ERROR_CODES);
use File::Copy ();
use File::Spec;
use POSIX ();
use QOR::Test::Env qw(source_dir scratch_dir);
use QOR::Test::Run qw(run_cmd);

my $src = source_dir();
my $qp = File::Spec->catfile($src, 'tools', 'qp');
my $data = File::Spec->catfile($src, 't', 'data', 'qp');
my $work = scratch_dir();

# Runs qp from the source tree with the system perl.
sub run_qp {
    my (@args) = @_;
    my ($status, $out, $err) = run_cmd([$^X, $qp, @args]);
    return { status => $status, out => $out, err => $err };
}

# qp --zip -v: returns the run and the packed names (below lib/) => source.
sub zip_of {
    my ($out, @args) = @_;
    my $run = run_qp('--zip', '-v', '-o', $out, @args);
    my %packed = map { m{\Alib/([^\t]+)\t(.*)\z} ? ($1 => $2) : () } split /\n/, $run->{out};
    return ($run, \%packed);
}

sub read_zip {
    my ($file) = @_;
    my $zip = Archive::Zip->new;
    $zip->read($file) == AZ_OK or die "can't read $file";
    return $zip;
}

subtest 'what compiling and running a script loads' => sub {
    my @natives = map { ("$_.pm", "auto/$_/" . (split m{/})[-1] . '.so') }
        qw(POSIX List/Util Data/Dumper Time/HiRes Storable Encode);
    my @cases = (
        ['core modules with native parts', ['natives.pl'], [@natives, 'XSLoader.pm'], []],
        ['a module loaded only at run time, compiled', ['runtime.pl'], [], ['Text/Wrap.pm']],
        ['the same run with -x', ['-x', 'runtime.pl'], ['Text/Wrap.pm', 'Text/Tabs.pm'], []],
        ['the same with -M', ['-M', 'Text::Wrap', 'runtime.pl'], ['Text/Wrap.pm', 'Text/Tabs.pm'], []],
        ['AutoLoader files and a file run with do',
         ['-I', "$data/lib", 'local.pl'],
         ['QPTest/Auto.pm', 'AutoLoader.pm', 'auto/QPTest/Auto/greet.al',
          'auto/QPTest/Auto/autosplit.ix', 'QPTest/table.pl'], []],
        ['the same, run with -x', ['-x', '-I', "$data/lib", 'local.pl'],
         ['auto/QPTest/Auto/greet.al', 'QPTest/table.pl'], []],
    );
    for my $c (@cases) {
        my ($title, $args, $want, $not) = @$c;
        my @args = @$args;
        $args[-1] = "$data/$args[-1]";
        my ($run, $packed) = zip_of("$work/deps.qor", @args);
        is $run->{status}, 0, "$title: qp succeeds" or diag $run->{err};
        for my $name (@$want) {
            ok defined $packed->{$name} && $packed->{$name} =~ m{/\Q$name\E\z} && -f $packed->{$name},
                "$title: packs $name from its file";
        }
        ok !exists $packed->{$_}, "$title: does not pack $_" for @$not, 'QOR/Packer/Trace.pm';
    }
};

subtest 'the application zip' => sub {
    for my $clean (0, 1) {
        my $out = "$work/data-$clean.qor";
        my ($run) = zip_of($out, ($clean ? '--clean' : ()), "$data/data.pl");
        is $run->{status}, 0, "qp succeeds (clean $clean)" or diag $run->{err};
        my $zip = read_zip($out);
        my @names = map { $_->fileName } $zip->members;
        is_deeply \@names, [sort @names], 'members are sorted';
        is_deeply [grep { m{/\z} } @names], ['lib/', 'script/'], 'two directory entries';
        my @files = grep { !m{/\z} } @names;

        my @manifest = split /\n/, $zip->contents('MANIFEST'), -1;
        is $manifest[0], '    <!-- accessible as jar:file:///NAME.qor!/MANIFEST in compliant browsers -->',
            'MANIFEST: first line';
        is_deeply [@manifest[1 .. $#manifest - 1]], \@files, 'MANIFEST: every file member, sorted';
        like $manifest[-1], qr{\A    # <[^\n]*META\.yml[^\n]*>\z}, 'MANIFEST: one line of HTML, no line end';

        is $zip->contents('META.yml'), join('', map { "$_\n" } '---', 'build_requires: {}',
            'conflicts: {}', "dist_name: data-$clean.qor", 'distribution_type: qor',
            'dynamic_config: 0', 'generated_by: qp version 1.00', 'license: unknown', 'qor:',
            "  clean: $clean", "  signature: ''", '  verbatim: 0', '  version: 1.015'), 'META.yml';

        open my $fh, '<:raw', "$data/data.pl" or die $!;
        my $script = do { local $/; <$fh> };
        is $zip->contents('script/data.pl'), $script, 'the script is packed as it is';
        my $main = $zip->contents('script/main.pl');
        like $main, qr{^my \$app_script = 'script/data\.pl';$}m, 'the entry script names it';
        unlike $main, qr{'__QOR_APP_SCRIPT__'}, 'no token is left';
        ok grep({ m{\Alib/.*\.pm\z} } @names), 'modules under lib/';
    }
};

subtest 'packed modules get the loader fixes' => sub {
    my ($run) = zip_of("$work/natives.qor", "$data/natives.pl");
    is $run->{status}, 0, 'qp succeeds' or diag $run->{err};
    my $xsloader = read_zip("$work/natives.qor")->contents('lib/XSLoader.pm');
    like $xsloader, qr/goto \\&XSLoader::bootstrap_inherit;/, 'XSLoader hands over to DynaLoader';
    unlike $xsloader, qr/unless \$module and defined &dl_load_file/, 'its guard is gone';
};

subtest 'the same input gives the same bytes' => sub {
    my @runs;
    for my $case (['a', undef], ['b', undef], ['c', 1700000000]) {
        my ($name, $epoch) = @$case;
        local $ENV{SOURCE_DATE_EPOCH} = $epoch if defined $epoch;
        local $ENV{TZ} = $name eq 'b' ? 'Asia/Tokyo' : 'UTC';
        my $out = "$work/same-$name/app.qor";
        my ($run) = zip_of($out, "$data/natives.pl");
        is $run->{status}, 0, "pack $name" or diag $run->{err};
        open my $fh, '<:raw', $out or die "$out: $!";
        push @runs, do { local $/; <$fh> };
    }
    ok $runs[0] eq $runs[1], 'two packs, in two time zones, are byte-identical';
    ok $runs[0] ne $runs[2], 'SOURCE_DATE_EPOCH changes them';
    local $ENV{TZ} = 'UTC';
    POSIX::tzset();
    my @times = map { $_->lastModTime } read_zip("$work/same-c/app.qor")->members;
    is_deeply [sort { $a <=> $b } keys %{{ map { $_ => 1 } @times }}], [1700000000],
        'every member carries SOURCE_DATE_EPOCH';
};

subtest 'failures: one message, non-zero status, no output' => sub {
    my $script = "$data/data.pl";
    my @cases = (
        ['a script that does not compile', ["$data/broken.pl"],
         qr/syntax error.*\nqp: \Q$data\E\/broken\.pl does not compile\n\z/s],
        ['a script that needs a missing module', ["$data/missing.pl"],
         qr{Can't locate No/Such/Module\.pm in \@INC.*\nqp: \Q$data\E/missing\.pl does not compile\n\z}s],
        ['a module that cannot be found', ['-M', 'No::Such::Module', $script],
         qr/\Aqp: can't load module No::Such::Module given with -M: Can't locate No\/Such\/Module\.pm in \@INC/],
        ['a missing script', ["$data/nothing.pl"], qr/\Aqp: can't read \S+nothing\.pl: No such file\n\z/],
        ['no script', [], qr/\Aqp: no script given/],
        ['an unknown option', ['--bogus', $script], qr/\Aqp: Unknown option: bogus\nqp: bad options/],
        ['a cache name that is a path', ['-T', '../x', $script], qr/\Aqp: -T wants letters/],
        ['a module option that is code', ['-M', 'strict;die', $script], qr/\Aqp: -M wants a module name/],
        ['arguments without -x', [$script, 'extra'], qr/\Aqp: arguments after the script are for -x: extra\n\z/],
    );
    for my $c (@cases) {
        my ($title, $args, $message) = @$c;
        my $out = "$work/failed.qor";
        my $run = run_qp('--zip', '-o', $out, @$args);
        isnt $run->{status}, 0, "$title: non-zero status";
        like $run->{err}, $message, "$title: message";
        ok !-e $out, "$title: no output";
    }
    my $copy = "$work/copy.pl";
    File::Copy::copy($script, $copy) or die $!;
    my $run = run_qp('-o', $copy, $copy);
    isnt $run->{status}, 0, 'an output that is the script itself is refused';
    like $run->{err}, qr/\Aqp: the output \S+ is the script itself\n\z/, '... with a message';
    is -s $copy, -s $script, '... and the script is kept';
};

subtest 'a script that fails while run with -x' => sub {
    for my $c (
        ['exits.pl', qr/ended with status 3 while run with -x; packing what it loaded/],
        ['killed.pl', qr/ended without running its END blocks .* packing what compiling it loaded/],
        ['execs.pl', qr/ended without running its END blocks .* packing what compiling it loaded/],
    ) {
        my ($script, $warning) = @$c;
        my ($run, $packed) = zip_of("$work/exits.qor", '-x', "$data/$script");
        is $run->{status}, 0, "$script: qp goes on" or diag $run->{err};
        like $run->{err}, qr{\Aqp: warning: \S+\Q$script\E $warning\n\z}, "$script: and warns";
        ok exists $packed->{'Text/Abbrev.pm'}, "$script: what it loaded is packed";
        ($run) = zip_of("$work/exits.qor", '-q', '-x', "$data/$script");
        is_deeply [$run->{status}, $run->{err}], [0, ''], "$script: -q: no warning";
    }
};

subtest 'help' => sub {
    my $run = run_qp('--help');
    is $run->{status}, 0, 'status 0';
    like $run->{out}, qr/\AUsage: qp \[options\] script\.pl/, 'usage first';
    like $run->{out}, qr/^\s+-$_\b/m, "lists -$_" for qw(o M x I T q v h);
    like $run->{out}, qr/^\s+--clean\b/m, 'lists --clean';
};

done_testing;
