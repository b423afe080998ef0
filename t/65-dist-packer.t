use strict;
use warnings;
use Test::More;
use Config;
use File::Spec;
use QOR::Test::Env qw(built scratch_dir source_dir);
use QOR::Test::DistFixture qw(make_zip write_module_dist build_module_dist zip_members);

# The distribution commands of packer mode, run by the bare loader and by a
# packed executable.
my $qorl = built('qorl');
my $lib  = File::Spec->catdir(source_dir(), 'lib');
$ENV{TMPDIR} = scratch_dir();

# Runs a command in $dir; returns its exit status and everything it wrote.
sub run_in {
    my ($dir, $env, @cmd) = @_;
    my $pid = open my $fh, '-|';
    defined $pid or die "can't fork: $!";
    if (!$pid) {
        chdir $dir or die "can't chdir to $dir: $!";
        @ENV{keys %$env} = values %$env;
        open STDERR, '>&', \*STDOUT or die;
        exec { $cmd[0] } @cmd or die "can't run $cmd[0]: $!";
    }
    local $/;
    my $out = <$fh>;
    close $fh;
    return ($? >> 8, defined $out ? $out : '');
}

# Two distribution archives, a.qor and b.qor, each with one module.
sub two_archives {
    my $dir = scratch_dir();
    for my $x (qw(A B)) {
        make_zip(File::Spec->catfile($dir, lc($x) . '.qor'),
            'META.yml' => "name: Dist-$x\nversion: 1.0\n",
            "lib/Dist/$x.pm" => "package Dist::$x; 1;\n");
    }
    return $dir;
}

sub installed {
    my ($root) = @_;
    return [map { -f "$root$Config{installsitelib}/Dist/$_.pm" ? $_ : () } qw(A B)];
}

my @loaders = (
    ['the bare loader' => sub { ($qorl, "-I$lib") }],
    ['a packed executable' => sub {
        my $packed = File::Spec->catfile(scratch_dir(), 'packed');
        my ($st, $out) = run_in(scratch_dir(), {}, $qorl, "-I$lib", '-B', '-q', "-O$packed");
        $st == 0 or die "packing failed ($st): $out";
        return ($packed, '--qor-options');
    }],
);

for my $l (@loaders) {
    my ($what, $make) = @$l;
    subtest $what => sub {
        my @loader = $make->();

        my $dir  = two_archives();
        my $root = scratch_dir();
        my ($st, $out) = run_in($dir, { PERL_INSTALL_ROOT => $root }, @loader, '-i', 'a.qor', 'b.qor');
        is $st, 0, '-i a.qor b.qor exits 0' or diag $out;
        is_deeply installed($root), [qw(A B)], 'and installs both';

        $root = scratch_dir();
        ($st, $out) = run_in($dir, { PERL_INSTALL_ROOT => $root }, @loader, '-i');
        is $st, 0, '-i alone exits 0' or diag $out;
        is_deeply installed($root), ['A'], 'and installs the first *.qor only';

        ($st, $out) = run_in($dir, { PERL_INSTALL_ROOT => $root }, @loader, '-u', 'a.qor');
        is $st, 0, '-u a.qor exits 0' or diag $out;
        is_deeply installed($root), [], 'and uninstalls it';

        ($st, $out) = run_in($dir, {}, @loader, '-i', 'missing.qor');
        isnt $st, 0, 'a missing archive fails';
        like $out, qr/'\Q$dir\E\/missing\.qor' is not a file/, 'with a message' or diag $out;

        ($st, $out) = run_in($dir, {}, @loader, '-v', 'a.qor');
        is $st, 1, '-v of an unsigned archive fails';
        like $out, qr/^Signature of 'a\.qor' does not verify$/m, 'with a message' or diag $out;
    };
}

subtest '-p builds an archive from a build tree' => sub {
    my $src = build_module_dist(write_module_dist(scratch_dir() . '/Foo-Bar'));
    my $out_dir = scratch_dir();
    my ($st, $out) = run_in($out_dir, {}, $qorl, "-I$lib", '-p', $src);
    is $st, 0, 'exits 0' or diag $out;
    my $name = "Foo-Bar-0.01-$Config{archname}-$Config{version}.qor";
    like $out, qr/^\QSuccessfully created binary distribution '$name'.\E$/m, 'says so';
    ok((grep { $_ eq 'lib/Foo/Bar.pm' } zip_members("$out_dir/$name")), 'the archive is there');
};

done_testing;
