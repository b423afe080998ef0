# The packed mirelk on hostile file systems, each set up in a mount namespace
# of its own: a full disk at several fill levels, a read-only private
# directory, a base directory mounted noexec, no writable base directory.
# Each ends with one message naming the directory, a non-zero status, and no
# truncated file under a final name.
use strict;
use warnings;
use Test::More;
use File::Path ();
use List::Util qw(sum);
use QOR::Test::Env qw(built scratch_dir);
use QOR::Test::Reliability qw(run_bounded cache_dirs cache_listing);

my $mirelk = built('mirelk');
my $out_dir = scratch_dir();
my @args = ('--size', '2', '--path', "$out_dir/out.txt");
my %no_globals = map { ("QOR_GLOBAL_$_" => undef) } qw(TMPDIR CLEAN TEMP DEBUG);

sub env_for {
    my ($base) = @_;
    return { %no_globals, QOR_GLOBAL_TMPDIR => $base, USER => 'tester' };
}

# Runs mirelk in a new mount namespace after the shell commands in $mounts;
# then copies what lies under $copy (if given) to a directory outside, whose
# path is returned with the run's result.
sub run_mounted {
    my ($mounts, %o) = @_;
    my $copy_to = scratch_dir();
    my $script = join "\n", 'mount --make-rprivate / || exit 99', map({ "$_ || exit 99" } @$mounts),
        ($o{cd} ? qq{cd "$o{cd}" || exit 99} : ()),
        '"$@"; rc=$?', ($o{copy} ? qq{cp -a "$o{copy}/." "$copy_to/"} : ()), 'exit $rc';
    my $run = run_bounded(['unshare', '--mount', '--', 'sh', '-c', $script, 'sh', $mirelk, @args],
                          env => $o{env}, timeout => 120);
    return ($run, $copy_to);
}

sub one_message {
    my ($run, $what, $pattern) = @_;
    isnt $run->{status}, 99, "$what: the mounts were made" or return;
    # The shell passes a signal on as 128 + N; the launcher's own failures are 255.
    my $status = $run->{status};
    ok defined $status && $status != 0 && ($status < 128 || $status == 255), "$what: a non-zero status, no signal"
        or diag "status " . ($run->{status} // 'timeout');
    my @lines = split /\n/, $run->{err};
    is scalar(@lines), 1, "$what: one line on standard error" or diag $run->{err};
    like $run->{err}, $pattern, "$what: the message";
    return;
}

# Every file under a final name is complete: as large and as made as in the
# reference; temporary files may not stay either.
sub no_truncated_file {
    my ($copy, $want, $what) = @_;
    my ($cache) = cache_dirs($copy) or return pass "$what: no cache directory was made";
    my $got = cache_listing($cache);
    my @bad = grep { $got->{$_} ne 'dir' && (!exists $want->{$_} || $got->{$_} ne $want->{$_}) } sort keys %$got;
    is_deeply \@bad, [], "$what: no truncated or stray file in the cache";
    return $got;
}

# The reference: the cache of one undisturbed run.
my $ref_base = scratch_dir();
my $ref = run_bounded([$mirelk, @args], env => env_for($ref_base));
is $ref->{status}, 0, 'an undisturbed run succeeds' or diag $ref->{err};
my ($ref_cache) = cache_dirs($ref_base);
my $want = cache_listing($ref_cache);
(my $cache_rel = $ref_cache) =~ s{\A\Q$ref_base\E/}{};
my %size = map { $_ => (split /:/, $want->{$_})[0] } grep { $want->{$_} ne 'dir' } keys %$want;
my $launcher_part = $size{mirelk} + sum(map { $size{$_} } grep { /\Alibperl/ } keys %size);
my $total = sum(values %size);

subtest 'a full disk at several fill levels' => sub {
    # Each size stops a different writer: the launcher, the bootstrap's
    # records, the tree under its lock, the script copies.
    for my $kb (1024, int($launcher_part / 1024) + 64, int(($launcher_part + $total) / 2048), int($total / 1024) - 200) {
        my $mnt = scratch_dir();
        my ($run, $copy) = run_mounted(["mount -t tmpfs -o size=${kb}k qor-full '$mnt'"], env => env_for($mnt),
                                       copy => $mnt);
        my $what = "tmpfs of $kb kB";
        one_message($run, $what, qr{\A[^\n]*\Q$mnt/$cache_rel\E/[^\n]*(?:No space left on device|errno=28)});
        no_truncated_file($copy, $want, $what);
    }
};

subtest 'a read-only private directory' => sub {
    my @cases = (
        ['empty', sub { }],
        ['holding the host and libperl', sub {
            my ($dir) = @_;
            system('cp', '-p', "$ref_cache/mirelk", glob("$ref_cache/libperl*"), $dir) == 0 or die;
        }],
        ['complete', sub { system('cp', '-a', "$ref_cache/.", $_[0]) == 0 or die }],
    );
    for my $c (@cases) {
        my $base = scratch_dir();
        my $dir = "$base/$cache_rel";
        File::Path::make_path($dir, { mode => 0700 });
        chmod 0700, "$base/" . ($cache_rel =~ m{\A([^/]+)})[0];
        $c->[1]->($dir);
        my $before = cache_listing($dir);
        my ($run) = run_mounted(["mount --bind '$dir' '$dir'", "mount -o remount,bind,ro '$dir'"],
                                env => env_for($base));
        one_message($run, "$c->[0]", qr{\A[^\n]*\Q$dir\E[^\n]*(?:Read-only file system|errno=30)});
        is_deeply cache_listing($dir), $before, "$c->[0]: the directory is unchanged";
    }
};

subtest 'a base directory mounted noexec' => sub {
    my $mnt = scratch_dir();
    my ($run, $copy) = run_mounted(["mount -t tmpfs -o size=64m,noexec qor-noexec '$mnt'"], env => env_for($mnt),
                                   copy => $mnt);
    one_message($run, 'noexec', qr{\A\Q$mirelk\E: can't run \Q$mnt/$cache_rel/mirelk\E: \Q$mnt/$cache_rel\E is on a file system mounted noexec \(set QOR_GLOBAL_TMPDIR to a directory where programs may run\)\n\z});
    my $got = no_truncated_file($copy, $want, 'noexec');
    ok $got && $got->{mirelk} && $got->{mirelk} eq $want->{mirelk}, 'noexec: the host was written whole';
};

subtest 'no writable base directory' => sub {
    # /tmp, and the working directory in it, are made read-only in place (the
    # executable itself may lie under /tmp); no variable names another base.
    my ($run) = run_mounted(['mount --bind /tmp /tmp', 'mount -o remount,bind,ro /tmp'], cd => '/tmp',
                            env => { %no_globals, map({ $_ => undef } qw(TMPDIR TEMPDIR TEMP TMP)), USER => 'tester' });
    one_message($run, 'no base', qr{\A\Q$mirelk\E: no writable directory for the private cache \(set QOR_GLOBAL_TMPDIR\)\n\z});
};

done_testing;
