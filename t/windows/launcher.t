# The Windows launcher under Wine, with the test host in its table: what the
# host receives (arguments, environment, private directory), the exit status,
# the files written into the private directory and their removal.
use strict;
use warnings;
use Test::More;
use Digest::SHA ();
use File::Copy ();
use QOR::Test::Archive ();
use QOR::Test::Env qw(scratch_dir fresh_dir slurp spew);
use QOR::Test::Wine qw(win_built windows_path unix_path run_wine host_report);

my $qorl = win_built('qorl.exe');
my $exit_code = win_built('exit-code.exe');
my $scratch = scratch_dir();
my $user_dir_leaf = 'qor-6162';    # the user "ab"

# Runs a launcher with its private directory under a fresh base directory
# (or the one given) as the user "ab".
sub run_launcher {
    my ($launcher, $args, %opt) = @_;
    my $base = $opt{base} || fresh_dir($scratch);
    my $r = run_wine($launcher, $args,
        env => { QOR_GLOBAL_TMPDIR => windows_path($base), USER => 'ab', %{ $opt{env} || {} } });
    $r->{base} = $base;
    $r->{report} = host_report($r->{out});
    return $r;
}

# A copy of a file under a new name in a fresh directory, with bytes appended.
sub copy_of {
    my ($from, $name, $append) = @_;
    my $to = fresh_dir($scratch) . "/$name";
    spew($to, slurp($from) . ($append // ''));
    return $to;
}

# The cache name of a file without a trailer.
sub digest_of { return Digest::SHA->new(1)->addfile($_[0])->hexdigest }

sub cache_dir_of {
    my ($r, $name) = @_;
    return windows_path($r->{base}) . "\\$user_dir_leaf\\cache-$name";
}

sub subsystem_of {
    my ($path) = @_;
    my $image = slurp($path);
    my $pe = unpack 'V', substr($image, 60, 4);
    return unpack 'v', substr($image, $pe + 92, 2);
}

sub set_subsystem {
    my ($path, $value) = @_;
    my $image = slurp($path);
    my $pe = unpack 'V', substr($image, 60, 4);
    substr($image, $pe + 92, 2) = pack 'v', $value;
    spew($path, $image);
}

subtest 'every argument reaches the host exactly' => sub {
    my @cases = (
        [ 'an empty argument',                     '' ],
        [ 'a trailing backslash',                  'C:\\dir\\' ],
        [ 'two trailing backslashes',              'x\\\\' ],
        [ 'embedded double quotes',                'say "hi"' ],
        [ 'three backslashes and a quote',         '\\\\\\"' ],
        [ 'a lone double quote',                   '"' ],
        [ 'blanks and a tab',                      "a b\tc" ],
        [ 'a line feed and a vertical tab',        "a\nb\x0bc" ],
        [ 'backslashes inside a word',             'a\\b\\\\c' ],
        [ 'plain letters, digits, dots, slashes',  'a.b/c-1' ],
        [ 'a quoted stretch',                      '"a b" c' ],
    );
    my $r = run_launcher($qorl, [ map { $_->[1] } @cases ]);
    is $r->{status}, 0, 'the run succeeds' or diag $r->{err};
    my @got = @{ $r->{report}{args} };
    for my $i (0 .. $#cases) {
        is $got[ $i + 1 ], $cases[$i][1], $cases[$i][0];
    }
    is scalar(@got), @cases + 1, 'no argument is split or lost';
};

subtest 'the host is started from the private directory, which may hold a blank' => sub {
    my $base = fresh_dir($scratch) . '/with blank';
    mkdir $base or die "can't create $base: $!\n";
    my $r = run_launcher($qorl, ['x'], base => $base);
    my $dir = cache_dir_of($r, digest_of($qorl));
    like $dir, qr/ /, 'the private directory has a blank';
    is $r->{report}{args}[0], "$dir/qorl.exe", 'argv[0] is the host path, quoted through the start';
    is $r->{report}{path}, "$dir\\qorl.exe", 'the host runs from there';
    is $r->{report}{library}, "$dir\\qortest.dll", 'and loads its library beside it';
};

subtest 'exit status' => sub {
    my $r = run_launcher($qorl, ['--exit=3']);
    is $r->{status}, 3, "the host's 3 is the launcher's 3";

    # A file of the host's size that is no program: found present, not started.
    my $base = fresh_dir($scratch);
    $r = run_launcher($qorl, [], base => $base);
    my $host = unix_path($r->{report}{env}{QOR_TEMP}) . '/qorl.exe';
    spew($host, 'x' x -s $host);
    $r = run_launcher($exit_code, [ windows_path($qorl) ], base => $base);
    like $r->{out}, qr/^exit code 4294967295$/m, 'a host that cannot be started gives -1';
    like $r->{err}, qr/can't run .*qorl\.exe/, 'with a message that names it';
};

subtest 'damaged host image: the checks speak up and the run goes on' => sub {
    my $r = run_launcher(win_built('qorl-damaged-host.exe'), []);
    like $r->{err}, qr/^assertion failed: MZ magic bytes$/m, 'the image check reports';
    like $r->{err}, qr/can't run/, 'the run went on to the start of the host';
    my $dir = unix_path(cache_dir_of($r, digest_of(win_built('qorl-damaged-host.exe'))));
    is slurp("$dir/qorl-damaged-host.exe"),
        slurp("$ENV{QOR_SOURCE_DIR}/loader/windows_test_host.cc"),
        'no byte was written into the damaged image';
};

subtest 'the cache directory is named by the trailer, else by the digest' => sub {
    my @cases = (
        [ 'no trailer: SHA-1 of the file', copy_of($qorl, 'plain.exe'),      undef ],
        [ 'a cache name in the trailer',   copy_of($qorl, 'app.exe', QOR::Test::Archive::trailer('mycache', 0)), 'mycache' ],
        [ 'an empty cache name',           copy_of($qorl, 'empty.exe', QOR::Test::Archive::trailer('', 0)), '' ],
    );
    for my $case (@cases) {
        my ($what, $launcher, $name) = @$case;
        $name //= digest_of($launcher);
        my $r = run_launcher($launcher, []);
        is $r->{report}{env}{QOR_TEMP}, cache_dir_of($r, $name), $what;
    }
};

subtest 'a cache directory is filled once; a missing file alone is written again' => sub {
    my $launcher = copy_of($qorl, 'app.exe', QOR::Test::Archive::trailer('refill', 0));
    my $base = fresh_dir($scratch);
    my $r = run_launcher($launcher, [], base => $base);
    my $dir = unix_path($r->{report}{env}{QOR_TEMP});
    my @files = map { "$dir/$_" } qw(app.exe qortest.dll);
    ok -f $_, "$_ written" for @files;
    utime 1_000_000, 1_000_000, @files or die "can't set times: $!\n";
    run_launcher($launcher, [], base => $base);
    is_deeply [ map { (stat)[9] } @files ], [ 1_000_000, 1_000_000 ], 'a second run writes nothing';
    unlink $files[1] or die "can't remove $files[1]: $!\n";
    $r = run_launcher($launcher, [], base => $base);
    is $r->{status}, 0, 'the next run works';
    ok -f $files[1], 'the library is written again';
    is +(stat $files[0])[9], 1_000_000, 'the host is left alone';

    # Windows' rename never replaces a file: a library of another size stays.
    spew($files[1], 'not a library');
    $r = run_launcher($launcher, [], base => $base);
    is slurp($files[1]), 'not a library', 'a file of another size is left in place';
    isnt $r->{status}, 0, 'and the host cannot load it';
    unlink $files[1] or die "can't remove $files[1]: $!\n";

    my $renamed = copy_of($launcher, 'mirelk.exe');
    $r = run_launcher($renamed, [], base => $base);
    is $r->{report}{path}, $r->{report}{env}{QOR_TEMP} . '\\mirelk.exe',
        'a renamed launcher writes the host under its own base name';
    ok !-e "$dir/qor.exe", 'never under the name in the table';
    ok !glob("$dir/*.[0-9]*"), 'no temporary file is left';
};

subtest 'the private directory of a run' => sub {
    my $given = fresh_dir($scratch);
    my $r = run_launcher($qorl, ['--fill'],
        env => { QOR_GLOBAL_TEMP => windows_path($given), QOR_GLOBAL_CLEAN => 1 });
    is $r->{report}{env}{QOR_TEMP}, windows_path($given), 'QOR_GLOBAL_TEMP is used as given';
    ok !exists $r->{report}{env}{QOR_CLEAN}, 'and is never a throw-away directory';
    ok -f "$given/fill/a/b/deep.txt", 'so it is not removed';
    ok !glob("$r->{base}/*"), 'nothing is made under the base directory';

    $r = run_launcher($qorl, ['--fill'], env => { QOR_GLOBAL_CLEAN => 1 });
    my $temp = $r->{report}{env}{QOR_TEMP};
    like $temp, qr/\A\Q${\ windows_path($r->{base})}\E\\$user_dir_leaf\\temp-\d+\z/,
        'throw-away mode: temp-<pid> in the per-user directory';
    is $r->{report}{env}{QOR_CLEAN}, '1', 'QOR_CLEAN is set for the host';
    ok !-e unix_path($temp), 'removed after the run, nested directories and all';
    ok -d "$r->{base}/$user_dir_leaf", 'the per-user directory stays';
};

subtest 'qorl.exe given a .qor archive names the cache after the archive' => sub {
    my $archive = fresh_dir($scratch) . '/app.QOR';
    spew($archive, 'PK' . QOR::Test::Archive::trailer('fromarchive', 0));
    my @cases = (
        [ 'QORL.EXE', 'fromarchive', 'the rule ignores letter case' ],
        [ 'myqorl.exe', undef, 'another launcher name does not get it' ],
    );
    for my $case (@cases) {
        my ($name, $cache, $what) = @$case;
        my $launcher = copy_of($qorl, $name);
        $cache //= digest_of($launcher);
        my $r = run_launcher($launcher, [ windows_path($archive) ]);
        is $r->{report}{env}{QOR_TEMP}, cache_dir_of($r, $cache), $what;
    }
};

subtest 'environment preparation' => sub {
    my $r = run_launcher($qorl, [], env => {
        QOR_TEMP => 'Z:\\nowhere', QOR_CLEAN => 1, QOR_DEBUG => 1, QOR_PROGNAME => 'x',
        QOR_CACHE => 'y', QOR_SPAWNED => 5, QOR_INITIALIZED => 7,
        PERL5LIB => 'a', PERLLIB => 'b', PERL5OPT => '-w', PERLIO => ':raw',
        QOR_GLOBAL_DEBUG => 9,
    });
    my $env = $r->{report}{env};
    is_deeply [ grep { /\APERL/i } sort keys %$env ], [], 'Perl settings are removed';
    ok !exists $env->{$_}, "inherited $_ is removed" for qw(QOR_CLEAN QOR_CACHE);
    is $env->{QOR_DEBUG}, 9, 'QOR_GLOBAL_DEBUG gives QOR_DEBUG';
    is $env->{QOR_TMPDIR}, windows_path($r->{base}), 'QOR_GLOBAL_TMPDIR gives QOR_TMPDIR';
    is $env->{QOR_TEMP}, cache_dir_of($r, digest_of($qorl)),
        'QOR_TEMP is the private directory';
    is $env->{QOR_PROGNAME}, windows_path($qorl), 'QOR_PROGNAME is the launcher';
    is $env->{QOR_INITIALIZED}, 1, 'QOR_INITIALIZED';
    is $env->{QOR_SPAWNED}, 1, 'QOR_SPAWNED';
};

subtest 'the clean setting patched into the image' => sub {
    # The throw-away branch sets QOR_CLEAN to 1 itself.
    my @cases = (
        [ '1', '1',     1 ],
        [ '0', "0    ", 0 ],
    );
    for my $case (@cases) {
        my ($value, $expected, $throw_away) = @$case;
        my $image = slurp($qorl);
        my $field = '__ENV_QOR_CLEAN__' . (' ' x 15);
        my $patched = substr("__ENV_QOR_CLEAN__QOR_CLEAN=$value" . (' ' x 32), 0, 32);
        is( ($image =~ s/\Q$field\E/$patched/g), 1, "the field is found once (value $value)");
        my $launcher = fresh_dir($scratch) . '/patched.exe';
        spew($launcher, $image);
        my $r = run_launcher($launcher, ['--fill']);
        is $r->{report}{env}{QOR_CLEAN}, $expected, "value $value: QOR_CLEAN is as expected";
        my $temp = $r->{report}{env}{QOR_TEMP};
        if ($throw_away) {
            like $temp, qr/\\temp-\d+\z/, 'throw-away directory';
            ok !-e unix_path($temp), 'removed after the run';
        } else {
            like $temp, qr/\\cache-[0-9a-f]{40}\z/, 'cache directory';
            ok -d unix_path($temp), 'kept';
        }
    }
};

subtest 'the host gets the launcher\'s subsystem' => sub {
    is subsystem_of($qorl), 3, 'the launcher is a console program';
    for my $value (3, 2) {
        my $launcher = copy_of($qorl, "sub$value.exe");
        set_subsystem($launcher, $value);
        my $r = run_launcher($launcher, []);
        my $dir = unix_path(cache_dir_of($r, digest_of($launcher)));
        is subsystem_of("$dir/sub$value.exe"), $value, "launcher $value, host $value";
    }
};

done_testing;
