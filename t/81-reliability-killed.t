# Cold starts of the packed mirelk killed at varied moments (the launcher and
# its host together, kill -9): the next normal run succeeds and leaves the
# cache as complete as a run that was never disturbed.
use strict;
use warnings;
use Test::More;
use Time::HiRes ();
use QOR::Test::Env qw(built scratch_dir);
use QOR::Test::Reliability qw(start_bounded finish_bounded run_bounded cache_dirs cache_listing
                              differences pid_leftovers mirelk_output_ok);

my $mirelk = built('mirelk');
my $out_dir = scratch_dir();

sub env_for {
    my ($base) = @_;
    return { QOR_GLOBAL_TMPDIR => $base, QOR_GLOBAL_CLEAN => undef, QOR_GLOBAL_TEMP => undef,
             QOR_GLOBAL_DEBUG => undef, USER => 'tester' };
}

sub normal_run {
    my ($base, $name) = @_;
    return run_bounded([$mirelk, '--size', '2', '--path', "$out_dir/$name.txt"], env => env_for($base),
                       timeout => 120);
}

# The cache of one undisturbed run, and how long a cold start takes here.
my $ref_base = scratch_dir();
my $t0 = Time::HiRes::time();
my $ref = normal_run($ref_base, 'ref');
my $cold = Time::HiRes::time() - $t0;
is $ref->{status}, 0, 'an undisturbed cold start succeeds' or diag $ref->{err};
my ($ref_cache) = cache_dirs($ref_base);
my $want = cache_listing($ref_cache);

# The processes of a process group (the launcher and its host).
sub group_members {
    my ($pgid) = @_;
    my @pids;
    for my $stat (glob '/proc/[0-9]*/stat') {
        open my $fh, '<', $stat or next;
        my $line = <$fh> // next;
        # pid (comm) state ppid pgrp: comm may hold spaces and parentheses
        push @pids, $1 if $line =~ /\A(\d+) \(.*\) \S+ \d+ (\d+) / && $2 == $pgid;
    }
    return @pids;
}

# A run is killed somewhere in its cold start: early moments (the launcher
# writing the host and libperl) are as likely as late ones (the records, the
# tree under its lock), so the delays spread evenly over the measured time.
subtest 'killed at 20 moments of a cold start, then run normally' => sub {
    srand 20240607;
    for my $round (1 .. 20) {
        my $base = scratch_dir();
        my $delay = rand($cold);
        my $h = start_bounded([$mirelk, '--size', '2', '--path', "$out_dir/killed.txt"], env => env_for($base));
        Time::HiRes::sleep($delay);
        my %killed_pid = map { $_ => 1 } group_members($h->{pid});
        kill 'KILL', -$h->{pid};
        my $killed = finish_bounded($h, timeout => 60);
        my $what = sprintf 'round %d, killed after %.0f ms', $round, 1000 * $delay;

        my $next = normal_run($base, "after-$round");
        is $next->{status}, 0, "$what: the next run succeeds" or diag $next->{err};
        ok mirelk_output_ok("$out_dir/after-$round.txt", 2), "$what: its output is complete";
        my @caches = cache_dirs($base);
        is scalar(@caches), 1, "$what: one cache directory" or next;
        my $got = cache_listing($caches[0]);
        # The killed run's own temporary files may stay; nothing else differs.
        my %leftover = map { $_ => 1 } pid_leftovers($got, $want);
        my @stray = grep { !(/\.(\d+)\z/ && $killed_pid{$1}) } keys %leftover;
        is_deeply \@stray, [], "$what: no temporary file of the normal run";
        delete @$got{ keys %leftover };
        is_deeply [differences($got, $want)], [], "$what: the cache is complete";
    }
};

subtest 'damaged files are written again' => sub {
    my $base = scratch_dir();
    is normal_run($base, 'fill')->{status}, 0, 'a first run fills the cache';
    my ($cache) = cache_dirs($base);
    my ($host) = grep { -f } "$cache/mirelk";
    my ($libperl) = glob "$cache/libperl.so*";
    my ($native) = glob "$cache/*.so";
    my @cases = (
        ['the host cut short' => sub { truncate $host, 1000 or die }],
        ['libperl cut short' => sub { truncate $libperl, 4096 or die }],
        ['libperl grown' => sub { open my $fh, '>>', $libperl or die; print {$fh} 'x' x 10; close $fh or die }],
        ['the host missing' => sub { unlink $host or die }],
        ['a native library of a record missing' => sub { unlink $native or die }],
        ['the canary and a module of the tree missing' => sub {
            unlink "$cache/_CANARY_.txt", "$cache/inc/lib/Getopt/Long.pm" or die }],
        ['the tree missing' => sub { system('rm', '-rf', "$cache/inc") == 0 or die }],
    );
    for my $c (@cases) {
        $c->[1]->();
        my $run = normal_run($base, 'repaired');
        is $run->{status}, 0, "$c->[0]: the next run succeeds" or diag $run->{err};
        is_deeply [differences(cache_listing($cache), $want)], [], "$c->[0]: and leaves the cache complete";
    }
};

done_testing;
