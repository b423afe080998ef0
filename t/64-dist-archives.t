use strict;
use warnings;
use Test::More;
use Config;
use Cwd ();
use File::Spec;
use QOR::Test::Env qw(scratch_dir source_dir);
use QOR::Test::DistFixture qw(write_module_dist build_module_dist
                              make_zip zip_members zip_member capture);
use QOR::Dist qw(:DEFAULT contains_binaries);

$ENV{TMPDIR} = scratch_dir();
my $SUFFIX = "$Config{archname}-$Config{version}.qor";
my $HEAD = '    <!-- accessible as jar:file:///NAME.qor!/MANIFEST in compliant browsers -->';

sub leftovers { return [grep { m{/qor\w{5}\z} } glob "$ENV{TMPDIR}/qor*"] }

subtest 'get_meta and contains_binaries' => sub {
    my $d = scratch_dir();
    my @cases = (
        ['plain.qor', ['META.yml' => "name: Plain\n", 'arch/' => '', 'arch/.exists' => '',
                       'arch/auto/Plain/.exists' => '', 'lib/Plain.pm' => "1;\n"],
            "name: Plain\n", 0],
        ['xs.qor', ['META.yml' => "name: Xs\n", 'arch/auto/Xs/Xs.so' => "\177ELF"],
            "name: Xs\n", 1],
        ['nometa.qor', ['lib/X.pm' => "1;\n"], undef, 0],
    );
    for my $c (@cases) {
        my $file = make_zip("$d/$c->[0]", @{ $c->[1] });
        is get_meta($file), $c->[2], "$c->[0]: get_meta";
        is contains_binaries($file), $c->[3], "$c->[0]: contains_binaries";
    }
    is get_meta("$d/missing.qor"), undef, 'get_meta of a missing file';
    is contains_binaries("$d/missing.qor"), undef, 'contains_binaries of a missing file';
    is_deeply leftovers(), [], 'no temporary directory is left';
};

subtest 'unpacking stays below its directory' => sub {
    my $d = scratch_dir();
    my $outside = File::Spec->catfile($ENV{TMPDIR}, 'evil');
    my @cases = (
        ['dotdot.qor', '../evil', qr/has a "\.\." component/],
        ['deeper.qor', 'lib/../../evil', qr/has a "\.\." component/],
        ['absolute.qor', $outside, qr/has an absolute name/],
    );
    for my $c (@cases) {
        my $file = make_zip("$d/$c->[0]", 'META.yml' => "name: X\n", $c->[1] => 'evil');
        ok !eval { get_meta($file); 1 }, "$c->[0]: refused";
        like $@, qr/\ARefusing to unpack '\Q$file\E' to '.*': member '\Q$c->[1]\E' $c->[2]\n\z/,
            "$c->[0]: message";
    }

    require Archive::Zip;
    my $zip = Archive::Zip->new;
    $zip->addString("name: X\n", 'META.yml');
    my $link = $zip->addString($ENV{TMPDIR}, 'lib');
    $link->unixFileAttributes(0120777);
    $zip->addString('evil', 'lib/evil');
    # Archive::Zip, writing a link member, also makes a real link named after
    # its output handle in the current directory: let that land in scratch.
    my $cwd = Cwd::getcwd();
    chdir $d or die "chdir $d: $!";
    my $written = $zip->writeToFileNamed("$d/link.qor");
    chdir $cwd or die "chdir $cwd: $!";
    $written == Archive::Zip::AZ_OK() or die;
    ok !eval { contains_binaries("$d/link.qor"); 1 }, 'a symbolic link member is refused';
    like $@, qr/member 'lib' is a symbolic link\n\z/, 'with its message';

    ok !-e $outside, 'nothing was written outside, directly or through the link';
    is_deeply leftovers(), [], 'no temporary directory is left';
};

subtest 'merge_qor' => sub {
    my $d = scratch_dir();
    my $base = make_zip("$d/Foo-Bar-0.01-$SUFFIX",
        'MANIFEST' => "old\n",
        'META.yml' => "---\nname: Foo-Bar\nversion: '0.01'\n"
                    . "provides:\n  Foo::Bar:\n    file: lib/Foo/Bar.pm\n    version: '0.01'\n"
                    . "requires:\n  A: '1'\n  C: '1'\n",
        'lib/' => '', 'lib/Foo/Bar.pm' => "package Foo::Bar; 1;\n");
    my $other = make_zip("$d/Foo-Baz-2.0-$SUFFIX",
        'MANIFEST' => "other\n",
        'META.yml' => "---\nname: Foo-Baz\nversion: '2.0'\n"
                    . "provides:\n  Foo::Baz:\n    file: lib/Foo/Baz.pm\n    version: '2.0'\n"
                    . "requires:\n  A: '3'\n  B: '2'\nrecommends:\n  R: '1'\n",
        'lib/Foo/Baz.pm' => "package Foo::Baz; 1;\n",
        'script/baz' => "#!perl\n");

    my ($out, $warn, @r) = capture(sub { merge_qor($base, $other) });
    is_deeply \@r, [], 'returns nothing';
    is $out, '', 'quietly';
    is_deeply $warn, [], 'no warnings';
    is_deeply [grep { !m{/\z} } zip_members($base)],
        [qw(MANIFEST META.yml lib/Foo/Bar.pm lib/Foo/Baz.pm script/baz)], 'the base holds both';
    my @manifest = split /\n/, zip_member($base, 'MANIFEST');
    is_deeply [@manifest[0 .. $#manifest - 1]],
        [$HEAD, qw(MANIFEST META.yml lib/Foo/Bar.pm lib/Foo/Baz.pm script/baz)], 'a new MANIFEST';
    require YAML::XS;
    my $meta = YAML::XS::Load(zip_member($base, 'META.yml'));
    is $meta->{name}, 'Foo-Bar', 'the name stays the base one';
    is_deeply [sort keys %{ $meta->{provides} }], [qw(Foo::Bar Foo::Baz)], 'provides of both';
    is_deeply $meta->{requires}, { A => 3, B => 2, C => 1 }, 'requires copied over the base';
    is_deeply $meta->{recommends}, { R => 1 }, 'recommends copied';
    is_deeply [glob "$d/*"], [sort $base, $other], 'no other file is made';
    is_deeply leftovers(), [], 'no temporary directory is left';

    my @failures = (
        [[] => qr/\AFirst argument to merge_qor\(\) must be the \.qor archive to modify\.\n\z/],
        [["$d/none.qor"] => qr/\A'\Q$d\E\/none\.qor' is not a file or you do not have enough permissions to read and modify it\.\n\z/],
        [[$base, "$d/none.qor"] => qr/\A'\Q$d\E\/none\.qor' is not a file or you do not have enough permissions to read it\.\n\z/],
    );
    for my $f (@failures) {
        ok !eval { merge_qor(@{ $f->[0] }); 1 }, scalar(@{ $f->[0] }) . ' arguments: dies';
        like $@, $f->[1], scalar(@{ $f->[0] }) . ' arguments: message';
    }
};

subtest 'remove_man' => sub {
    my $d = scratch_dir();
    my $file = make_zip("$d/Doc-1.0-$SUFFIX",
        'MANIFEST' => "x\n", 'META.yml' => "name: Doc\nversion: 1.0\n",
        'lib/Doc.pm' => "1;\n", 'man1/doc.1' => 'm', 'man3/Doc.3pm' => 'm', 'man/x' => 'm',
        'html/index.html' => 'h', 'manual/keep' => 'k', 'lib/man3/keep' => 'k');
    my $cwd = Cwd::getcwd();
    chdir $d or die;
    my ($out) = capture(sub { remove_man() });
    chdir $cwd or die;
    is_deeply [grep { !m{/\z} } zip_members($file)],
        [qw(MANIFEST META.yml lib/Doc.pm lib/man3/keep manual/keep)],
        'manual and html directories are gone, the rest stays';
    like $out, qr/\ASuccessfully created binary distribution '\Q$file\E'\.\n/,
        'the success message is printed';

    my $empty = scratch_dir();
    chdir $empty or die;
    ok !eval { remove_man(); 1 }, 'no archive: dies';
    chdir $cwd or die;
    like $@, qr/\AFirst argument to remove_man\(\) must be the \.qor archive to modify\.\n\z/, 'message';
    is_deeply leftovers(), [], 'no temporary directory is left';
};

# Runs $code in a process where the modules whose paths match $blocked
# cannot be loaded; returns its exit status and output.
sub without {
    my ($blocked, $code, %env) = @_;
    my $lib = File::Spec->catdir(source_dir(), 'lib');
    local @ENV{keys %env} = values %env;
    my $out = `'$^X' -I'$lib' -e '
        unshift \@INC, sub { die "blocked\\n" if \$_[1] =~ m{$blocked}; return };
        require QOR::Dist; QOR::Dist->import(qw(:DEFAULT contains_binaries));
        $code' 2>&1`;
    return ($? >> 8, $out);
}

# Without Archive::Zip the system's unzip and zip do the work.
sub without_archive_zip { return without('^Archive/Zip', @_) }

subtest 'merging META.yml with each YAML module, or without one' => sub {
    my $d = scratch_dir();
    my @cases = (
        ['YAML::XS', '^YAML/(?!XS)|^Parse/CPAN', 0],
        ['Parse::CPAN::Meta', '^YAML', 0],
        ['no YAML module', '^YAML|^Parse/CPAN', 1],
    );
    for my $c (@cases) {
        my $base  = make_zip("$d/base.qor", 'META.yml' => "name: B\nversion: 1\nrequires:\n  X: 1\n");
        my $other = make_zip("$d/other.qor", 'META.yml' => "name: O\nversion: 2\nrequires:\n  Y: 2\n");
        my ($st, $out) = without($c->[1], qq{merge_qor("$base", "$other")});
        if ($c->[2]) {
            isnt $st, 0, "$c->[0]: fails";
            is $out, "Cannot merge META.yml files without a YAML reader/writer\n", "$c->[0]: message";
        }
        else {
            is $st, 0, "$c->[0]: merges" or diag $out;
            like zip_member($base, 'META.yml'), qr/^requires:\n  X: '?1'?\n  Y: '?2'?\n/m,
                "$c->[0]: the requires of both";
        }
    }
};

subtest 'the system unzip and zip without Archive::Zip' => sub {
    my $d = scratch_dir();
    my $file = make_zip("$d/a.qor", 'META.yml' => "name: A\n", 'arch/auto/A/A.so' => 'x');
    my ($st, $out) = without_archive_zip(qq{print get_meta("$file"), contains_binaries("$file")});
    is $st, 0, 'get_meta runs';
    is $out, "name: A\n1", 'unzip unpacked the archive';

    my $evil = make_zip("$d/evil.qor", 'META.yml' => "name: A\n", '../evil' => 'x');
    ($st, $out) = without_archive_zip(qq{get_meta("$evil")});
    isnt $st, 0, 'an unsafe member';
    like $out, qr/member '\.\.\/evil' has a "\.\." component/, 'is refused by the unzip path too';

    my $src = build_module_dist(write_module_dist(scratch_dir() . '/Foo-Bar'));
    ($st, $out) = without_archive_zip(qq{print blib_to_qor(path => "$src", dist => "$d/z.qor", quiet => 1)});
    is $st, 0, 'blib_to_qor runs';
    ok((grep { $_ eq 'lib/Foo/Bar.pm' } zip_members("$d/z.qor")), 'zip made the archive');
    like zip_member("$d/z.qor", 'MANIFEST'), qr/\A\Q$HEAD\E\n/, 'with its MANIFEST';

    ($st, $out) = without_archive_zip(qq{blib_to_qor(path => "$src", dist => "$d/y.qor")},
        PATH => '/nonexistent');
    isnt $st, 0, 'without zip the command fails';
    like $out, qr/\AFailed to zip '\.' to '.*': Could neither load Archive::Zip nor \(successfully\) run the system 'zip' \(zip said: can't run zip: No such file or directory\)\n\z/,
        'with the message';
    ok !-e "$d/y.qor", 'and no archive';
    is_deeply [grep { /\.\d+\z/ } glob "$src/*"], [], 'no partial file is left';
};

done_testing;
