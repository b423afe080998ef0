use strict;
use warnings;
use Test::More;
use Config;
use Cwd ();
use File::Find ();
use File::Spec;
use QOR::Test::Env qw(scratch_dir source_dir);
use QOR::Test::Run qw(run_cmd);
use QOR::Test::DistFixture qw(read_file write_module_dist build_module_dist
                              make_zip capture);
use QOR::Dist;

# Temporary directories of the commands go here, so that leftovers are seen.
$ENV{TMPDIR} = scratch_dir();
delete $ENV{PERL_INSTALL_ROOT};

my $SUFFIX = "$Config{archname}-$Config{version}.qor";
my $src = build_module_dist(write_module_dist(scratch_dir() . '/Foo-Bar'));
my $archive_dir = scratch_dir();
my $archive = do {
    my $cwd = Cwd::getcwd();
    chdir $archive_dir or die;
    my (undef, undef, $name) = capture(sub { blib_to_qor(path => $src, quiet => 1) });
    chdir $cwd or die;
    "$archive_dir/$name";
};

sub files_below {
    my ($dir) = @_;
    my @f;
    return [] unless -d $dir;
    File::Find::find({ no_chdir => 1, wanted => sub { push @f, $_ if -f $_ } }, $dir);
    return [sort @f];
}

# The commands' own temporary directories ("qor" and five characters).
sub leftovers { return [grep { m{/qor\w{5}\z} } glob "$ENV{TMPDIR}/qor*"] }

subtest 'install_qor and uninstall_qor below a prefix' => sub {
    my $root = scratch_dir();
    my $cwd  = Cwd::getcwd();
    my ($out, $warn, $r) = capture(sub { install_qor(dist => $archive, prefix => $root) });
    is $r, 1, 'install returns 1';
    is Cwd::getcwd(), $cwd, 'the directory is restored';
    ok !exists $ENV{PERL_INSTALL_ROOT}, 'the environment is restored';
    is_deeply leftovers(), [], 'the temporary directory is removed';

    my $module   = "$root$Config{installsitelib}/Foo/Bar.pm";
    my $script   = "$root$Config{installscript}/foo-bar";
    my $man      = "$root$Config{installman3dir}/Foo::Bar.3pm";
    my $packlist = "$root$Config{installsitearch}/auto/Foo/Bar/.packlist";
    ok -f $_, "installed: $_" for $module, $script, $man, $packlist;
    is((stat $script)[2] & 07777, 0555, 'the script has mode 0555');
    my ($first) = split /\n/, read_file($script);
    is $first, $Config{startperl}, 'and the running interpreter in its #! line';
    my %listed = map { (split ' ', $_)[0] => 1 } split /\n/, read_file($packlist);
    ok $listed{$_}, "the packlist lists $_" for $module, $script, $man;

    ($out, $warn, $r) = capture(sub { uninstall_qor(dist => $archive, prefix => $root) });
    is $r, 1, 'uninstall returns 1';
    ok !-e $_, "uninstalled: $_" for $module, $script, $man;
    is_deeply files_below($root), [], 'nothing is left below the prefix';
    is_deeply leftovers(), [], 'no temporary directory is left';
};

subtest 'an inherited PERL_INSTALL_ROOT and the prefix option' => sub {
    # A fresh perl loads ExtUtils::Install while PERL_INSTALL_ROOT is set.
    my $lib = File::Spec->catdir(source_dir(), 'lib');
    my $code = 'my ($cmd, @opts) = @ARGV; print QOR::Dist->can($cmd)->(dist => shift @opts, @opts)';
    for my $c (
        ['the prefix replaces the inherited root', 1],
        ['without a prefix the inherited root is used', 0],
    ) {
        my ($what, $with_prefix) = @$c;
        my ($inherited, $prefix) = (scratch_dir(), scratch_dir());
        my $root = $with_prefix ? $prefix : $inherited;
        my @opts = ($archive, $with_prefix ? (prefix => $prefix) : ());
        for my $cmd (qw(install_qor uninstall_qor)) {
            my ($st, $out, $err) = run_cmd([$^X, "-I$lib", '-MQOR::Dist', '-e', $code, $cmd, @opts],
                env => { PERL_INSTALL_ROOT => $inherited });
            is $st, 0, "$what: $cmd succeeds" or diag $err;
            my $module = "$root$Config{installsitelib}/Foo/Bar.pm";
            if ($cmd eq 'install_qor') {
                ok -f $module, "$what: the module is installed below the root";
                is_deeply files_below($with_prefix ? $inherited : $prefix), [], "$what: nothing elsewhere";
            }
            else {
                is_deeply files_below($root), [], "$what: uninstalled again";
            }
        }
    }
};

subtest 'custom targets, and the archive found by name or in the current directory' => sub {
    my $t = scratch_dir();
    my %targets = (
        inst_lib       => "$t/lib",
        inst_archlib   => "$t/arch",
        inst_bin       => "$t/bin",
        inst_script    => "$t/script",
        inst_man1dir   => undef,
        inst_man3dir   => undef,
        packlist_write => "$t/packlist",
        packlist_read  => "$t/packlist",
        packlist_other => "$t/ignored",
    );
    my $cwd = Cwd::getcwd();
    chdir $archive_dir or die;
    my (undef, undef, $r) = capture(sub {
        install_qor(dist => "Foo-Bar-0.01", custom_targets => \%targets);
    });
    chdir $cwd or die;
    is $r, 1, 'install of Foo-Bar-0.01 finds the archive with the default suffix';
    is_deeply files_below($t), ["$t/lib/Foo/Bar.pm", "$t/packlist", "$t/script/foo-bar"],
        'files go to the custom targets, manual pages nowhere';

    chdir $archive_dir or die;
    (undef, undef, $r) = eval { capture(sub { uninstall_qor() }) };
    chdir $cwd or die;
    like $@, qr{no packlist file found: '\Q$Config{sitearchexp}/auto/Foo/Bar/.packlist\E'},
        'with no argument the first *.qor is taken, and its default packlist read'
        or diag $@;
    ok -e "$t/lib/Foo/Bar.pm", 'nothing was removed';

    (undef, undef, $r) = capture(sub { uninstall_qor(dist => $archive, packlist_read => "$t/packlist") });
    is $r, 1, 'uninstall with the packlist_read option';
    is_deeply files_below($t), [], 'removes the files';
};

subtest 'failures' => sub {
    my $empty = scratch_dir();
    my $cwd = Cwd::getcwd();
    my $no_name = make_zip("$empty/NoName-1.0.qor", 'META.yml' => "version: 1\n", 'lib/X.pm' => "1;\n");
    my ($out, $warn, @r) = capture(sub { install_qor(dist => $no_name, prefix => $empty) });
    is_deeply \@r, [], 'an archive whose META.yml names no distribution: nothing returned';
    like $warn->[0], qr/\ANo distribution name found in the META\.yml of '\Q$no_name\E'\n\z/, 'a warning';
    is Cwd::getcwd(), $cwd, 'the directory is restored';
    is_deeply leftovers(), [], 'the temporary directory is removed';

    chdir $empty or die;
    unlink $no_name;
    my @cases = (
        [[] => qr/\ANo distribution archive given and no \*\.qor file in the current directory\n\z/],
        [['Missing-1.0.qor'] => qr/\A'\Q$empty\E\/Missing-1\.0\.qor' is not a file or you do not have enough permissions to read it\.\n\z/],
    );
    for my $c (@cases) {
        for my $cmd (\&install_qor, \&uninstall_qor) {
            ok !eval { $cmd->(@{ $c->[0] }); 1 }, "@{$c->[0]}: dies";
            like $@, $c->[1], "@{$c->[0]}: message";
        }
    }
    chdir $cwd or die;
};

done_testing;
