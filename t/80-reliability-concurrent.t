# 32 cold starts of the packed mirelk at once against one empty cache: every
# run succeeds, every file of the cache is complete, no temporary file stays.
use strict;
use warnings;
use Test::More;
use QOR::Test::Env qw(built scratch_dir);
use QOR::Test::Reliability qw(start_bounded finish_bounded run_bounded cache_dirs cache_listing
                              differences pid_leftovers mirelk_output_ok);

my $mirelk = built('mirelk');
my $runs = 32;

sub env_for {
    my ($base) = @_;
    return { QOR_GLOBAL_TMPDIR => $base, QOR_GLOBAL_CLEAN => undef, QOR_GLOBAL_TEMP => undef,
             QOR_GLOBAL_DEBUG => undef, USER => 'tester' };
}

# What one run alone leaves in an empty cache.
my $ref_base = scratch_dir();
my $out_dir = scratch_dir();
my $ref = run_bounded([$mirelk, '--size', '2', '--path', "$out_dir/ref.txt"], env => env_for($ref_base));
is $ref->{status}, 0, 'a single cold start succeeds' or diag $ref->{err};
my ($ref_cache) = cache_dirs($ref_base);
my $want = cache_listing($ref_cache);
ok scalar(grep { m{\Ainc/} } keys %$want), 'the reference cache holds the extracted tree';
is_deeply [pid_leftovers($want)], [], 'and no temporary file';

subtest "$runs cold starts at once" => sub {
    my $base = scratch_dir();
    my @h = map { start_bounded([$mirelk, '--size', '2', '--path', "$out_dir/out-$_.txt"], env => env_for($base)) }
        1 .. $runs;
    my @results = map { finish_bounded($_, timeout => 300) } @h;
    my @failed = grep { ($results[$_]{status} // -1) != 0 || $results[$_]{out} ne "All done.\n" } 0 .. $#results;
    is scalar(@failed), 0, 'every run ends with status 0 and "All done."'
        or diag map { "run $_: status " . ($results[$_]{status} // 'timeout') . ": $results[$_]{err}\n" } @failed;
    my @bad = grep { !mirelk_output_ok("$out_dir/out-$_.txt", 2) } 1 .. $runs;
    is_deeply \@bad, [], 'every output file holds the practice text';

    my @caches = cache_dirs($base);
    is scalar(@caches), 1, 'one cache directory';
    my $got = cache_listing($caches[0]);
    is_deeply [pid_leftovers($got, $want)], [], 'no <name>.<pid> file remains';
    is_deeply [differences($got, $want)], [], 'every file as complete as after a single run';
};

done_testing;
