use strict;
use warnings;
use Test::More;
use Config;
use Cwd ();
use QOR::Test::Env qw(scratch_dir);
use QOR::Test::DistFixture qw(write_file read_file write_module_dist build_module_dist
                              zip_members zip_member capture);
use QOR::Dist qw(:DEFAULT parse_dist_name);

my $SUFFIX = "$Config{archname}-$Config{version}.qor";
my $HEAD = '    <!-- accessible as jar:file:///NAME.qor!/MANIFEST in compliant browsers -->';

subtest 'parse_dist_name' => sub {
    my @cases = (
        ['Foo-Bar-0.01-MSWin32-x64-multi-thread-5.24.1.qor'
            => 'Foo-Bar', '0.01', 'MSWin32-x64-multi-thread', '5.24.1'],
        ['Foo-1.0-2.0-arch-5.8'          => 'Foo-1.0', '2.0', 'arch', '5.8'],
        ['Foo'                           => 'Foo', undef, undef, undef],
        ['/some/dir/Foo-Bar-1.2.3.tar.gz' => 'Foo-Bar', '1.2.3', undef, undef],
        ['dir\\Foo-v1.2_3-i686-linux-any_version.QOR'
            => 'Foo', 'v1.2_3', 'i686-linux', 'any_version'],
        ['Foo-Bar-2_01-arch.tar'         => 'Foo-Bar', '2_01', 'arch', undef],
        ['App-x-.5-x86_64-linux-gnu-thread-multi-5.36.0.qor'
            => 'App-x', '.5', 'x86_64-linux-gnu-thread-multi', '5.36.0'],
        ['Foo-Bar-0.01-any-arch-1.0-2.0' => 'Foo-Bar', '0.01', 'any-arch', '1.0'],
    );
    for my $c (@cases) {
        is_deeply [parse_dist_name($c->[0])], [@$c[1 .. 4]], $c->[0];
    }
};

subtest 'argument preparation' => sub {
    my $dir = scratch_dir();
    my $cwd = Cwd::getcwd();
    chdir $dir or die;
    write_file("$dir/$_", '') for qw(b.qor a.qor c.txt);
    mkdir "$dir/0.qor";
    my %none = QOR::Dist::_prepare_args();
    is $none{dist}, "$dir/a.qor", 'no argument: the first *.qor file of the current directory';

    my @cases = (
        [['Foo-Bar-0.01'] => "$dir/Foo-Bar-0.01-$SUFFIX", 'Foo-Bar', 'no extension: default suffix'],
        [['x/Foo-Bar-0.01.qor'] => "$dir/x/Foo-Bar-0.01.qor", 'Foo-Bar', 'extension kept'],
        [[dist => 'Foo', suffix => 'any.qor'] => "$dir/Foo-any.qor", 'Foo', 'suffix option'],
        [['d.1/Foo-2'] => "$dir/d.1/Foo-2-$SUFFIX", 'Foo', 'a dot in a directory is no extension'],
        [[dist => '/abs/Foo-1.0.qor', name => 'Other'] => '/abs/Foo-1.0.qor', 'Other', 'name option'],
        [['file:///abs/Foo-Bar-3.0.qor'] => '/abs/Foo-Bar-3.0.qor', 'Foo-Bar', 'file:// URL'],
    );
    for my $c (@cases) {
        my %a = QOR::Dist::_prepare_args(@{ $c->[0] });
        is $a{dist}, $c->[1], "$c->[3]: dist";
        is $a{name}, $c->[2], "$c->[3]: name";
    }
    chdir $cwd or die;
};

# Builds a fresh copy of the test distribution and returns its directory.
sub fresh_dist {
    my ($built) = @_;
    my $dir = write_module_dist(scratch_dir() . '/Foo-Bar');
    build_module_dist($dir) if $built;
    return $dir;
}

subtest 'blib_to_qor builds the tree and makes the archive from MYMETA.yml' => sub {
    my $src   = fresh_dist(0);
    my $start = scratch_dir();
    my $cwd   = Cwd::getcwd();
    chdir $start or die;
    my ($out, $warn, $result) = capture(sub { blib_to_qor($src) });
    chdir $cwd or die;

    my $name = "Foo-Bar-0.01-$SUFFIX";
    is $result, $name, 'returns the archive name';
    ok -f "$start/$name", 'the archive is moved to the starting directory';
    ok !-e "$src/$name", 'and is gone from the build tree';
    like $out, qr/\QSuccessfully created binary distribution '$name'.\E\n
                  \QIts contents are accessible in compliant browsers as:\E\n
                  \Q    jar:file:\/\/$start\/$name!\/MANIFEST\E\n\z/x, 'the three success lines';
    is_deeply $warn, [], 'no warnings';
    ok -d "$src/blib", 'the distribution was built first';
    ok !-e "$src/blib/$_", "blib/$_ is removed again" for qw(MANIFEST META.yml);

    my @files = grep { !m{/\z} } zip_members("$start/$name");
    my $manifest = zip_member("$start/$name", 'MANIFEST');
    my @lines = split /\n/, $manifest, -1;
    is $lines[0], $HEAD, 'MANIFEST begins with the comment line';
    like $lines[-1], qr/\A    # <body onload=".*">\z/, 'and ends with the page fragment';
    unlike $manifest, qr/\n\z/, 'without a final line feed';
    is_deeply [@lines[1 .. $#lines - 1]], [sort @files], 'it lists every file, sorted';
    ok((grep { $_ eq 'lib/Foo/Bar.pm' } @files), 'the module is in the archive');
    ok((grep { $_ eq 'script/foo-bar' } @files), 'the script is in the archive');
    is zip_member("$start/$name", 'META.yml'), read_file("$src/MYMETA.yml"),
        'META.yml is the copy of MYMETA.yml';
};

subtest 'name and version sources' => sub {
    my $src = fresh_dist(1);
    my $cwd = Cwd::getcwd();
    my @cases = (
        {
            what => 'META.yml with a distribution type and :: in the name',
            meta => "---\nname: Foo::Baz\nversion: 1.5\ndistribution_type: module\n",
            want => 'Foo-Baz-1.5',
            meta_has => qr/^distribution_type: qor\n/m,
        },
        {
            what => 'META.yml with a Module::Build::Version object',
            meta => "---\nname: Foo-Obj\nversion: !!perl/hash:Module::Build::Version\n"
                  . "  original: 2.3\n  qv: 1\n",
            want => 'Foo-Obj-2.3',
            meta_has => qr/^  original: 2\.3\n/m,
        },
        {
            what => 'the Makefile',
            meta => undef,
            want => 'Foo-Bar-0.01',
            meta_is => "name: Foo-Bar\nversion: 0.01\nbuild_requires: {}\nconflicts: {}\n"
                . "dist_name: Foo-Bar-0.01-$SUFFIX\ndistribution_type: qor\ndynamic_config: 0\n"
                . "generated_by: 'QOR::Dist version 0.49'\nlicense: unknown\n",
        },
        {
            what => 'options win over META.yml',
            meta => "name: Foo-Bar\nversion: 9\n",
            opts => [name => 'Given', version => '7.1  ', suffix => 'any.qor'],
            want => 'Given-7.1',
            suffix => 'any.qor',
            meta_has => qr/^version: 9$/m,
        },
    );
    for my $c (@cases) {
        unlink "$src/MYMETA.yml", "$src/META.yml";
        write_file("$src/META.yml", $c->{meta}) if defined $c->{meta};
        my $out_dir = scratch_dir();
        chdir $out_dir or die;
        my (undef, $warn, $result) = capture(sub {
            blib_to_qor(path => $src, quiet => 1, @{ $c->{opts} || [] });
        });
        chdir $cwd or die;
        my $name = "$c->{want}-" . ($c->{suffix} || $SUFFIX);
        is $result, $name, "$c->{what}: result";
        ok -f "$out_dir/$name", "$c->{what}: archive $name";
        my $meta = zip_member("$out_dir/$name", 'META.yml');
        if ($c->{meta_is}) { is $meta, $c->{meta_is}, "$c->{what}: META.yml" }
        else               { like $meta, $c->{meta_has}, "$c->{what}: META.yml" }
        is_deeply $warn, [], "$c->{what}: no warnings";
    }

    my $out_dir = scratch_dir();
    chdir $out_dir or die;
    my ($out, $warn, $result) = capture(sub { blib_to_qor(path => $src, dist => 'given.qor') });
    chdir $cwd or die;
    is $result, 'given.qor', 'the dist option: result';
    ok -f "$out_dir/given.qor", 'the dist option: the archive is moved there';
    is_deeply [glob "$src/*.qor"], [], 'the dist option: nothing left in the build tree';
    like $out, qr{^    jar:file://\Q$out_dir\E/given\.qor!/MANIFEST$}m, 'the dist option: message';
};

subtest 'missing name or version' => sub {
    my $src = fresh_dist(1);
    unlink "$src/MYMETA.yml", "$src/Makefile";
    my @cases = (
        [[] => 'name and version'],
        [[version => 1] => 'name'],
        [[name => 'X'] => 'version'],
    );
    for my $c (@cases) {
        my ($out, $warn, @result) = capture(sub { blib_to_qor(path => $src, @{ $c->[0] }) });
        is_deeply \@result, [], "$c->[1]: returns nothing";
        is scalar @$warn, 1, "$c->[1]: one warning";
        is $warn->[0], "I was unable to determine the $c->[1] of the QOR distribution. Please "
            . "create a Makefile or META.yml file from which we can infer the information or "
            . "just specify the missing information as an option to blib_to_qor.\n",
            "$c->[1]: the warning";
        is $out, '', "$c->[1]: no success message";
    }
    ok !-e "$src/blib/MANIFEST", 'no MANIFEST is left in blib';
    is_deeply [glob "$src/*.qor"], [], 'no archive';
};

subtest 'the jar: path of the success message' => sub {
    is QOR::Dist::_jar_path('C:\\dir\\a.qor', 'MSWin32'), 'C|/dir/a.qor', 'Windows';
    is QOR::Dist::_jar_path('/dir/a:b.qor', 'linux'), '/dir/a:b.qor', 'POSIX paths unchanged';
};

subtest 'a failing build stops the command' => sub {
    my $src = scratch_dir();
    write_file("$src/Makefile.PL", "exit 3;\n");
    my $ok = eval { capture(sub { blib_to_qor(path => $src) }); 1 };
    ok !$ok, 'blib_to_qor dies';
    like $@, qr/\A'\Q$^X\E Makefile\.PL' failed: exit status 3\n\z/, 'naming the command';
};

subtest 'generate_blib_stub' => sub {
    my $cwd = Cwd::getcwd();
    my @cases = (
        [['Foo-Bar-0.01-MSWin32-x64-multi-thread-5.24.1.qor']
            => 'Foo-Bar', '0.01', 'Foo-Bar-0.01-MSWin32-x64-multi-thread-5.24.1.qor'],
        [['Foo-Bar-0.01'] => 'Foo-Bar', '0.01', "Foo-Bar-0.01-$SUFFIX"],
        [[name => 'Baz', version => '3', suffix => 'my-arch.qor'] => 'Baz', '3', 'Baz-3-my-arch.qor'],
    );
    for my $c (@cases) {
        my $dir = scratch_dir();
        chdir $dir or die;
        my (undef, $warn, $r) = capture(sub { generate_blib_stub(@{ $c->[0] }) });
        chdir $cwd or die;
        is $r, 1, "@{$c->[0]}: result";
        ok -d "$dir/$_", "@{$c->[0]}: $_" for qw(blib blib/lib blib/script);
        my $meta = read_file("$dir/META.yml");
        like $meta, qr/\Aname: \Q$c->[1]\E\nversion: \Q$c->[2]\E\n/, "@{$c->[0]}: name and version";
        like $meta, qr/^dist_name: \Q$c->[3]\E$/m, "@{$c->[0]}: dist_name";
        is_deeply $warn, [], "@{$c->[0]}: no warnings";
    }

    my $dir = scratch_dir();
    chdir $dir or die;
    write_file("$dir/META.yml", "kept\n");
    my (undef, $warn, @r) = capture(sub { generate_blib_stub('Foo') });
    is_deeply \@r, [], 'no version: returns nothing';
    like $warn->[0], qr/\ACould not determine distribution meta information from distribution name 'Foo'\n\z/,
        'with the warning';
    ok !-d "$dir/blib", 'and makes nothing';
    (undef, $warn, @r) = capture(sub { generate_blib_stub('Foo-1.0.qor') });
    is $r[0], 1, 'an existing META.yml';
    is read_file("$dir/META.yml"), "kept\n", 'is left alone';
    chdir $cwd or die;
};

done_testing;
