# Signals while the packed mirelk writes its output, in throw-away mode:
# SIGINT to the whole process group (what a terminal's Ctrl-C does) and
# SIGTERM to the launcher alone. The application receives the signal, the
# launcher exits with 128 + the signal, the throw-away directory goes and no
# partial output stays under the final name.
use strict;
use warnings;
use Test::More;
use Time::HiRes ();
use QOR::Test::Env qw(built scratch_dir);
use QOR::Test::Reliability qw(start_bounded finish_bounded);

my $mirelk = built('mirelk');

# The throw-away directory of the host of a process group, found through
# the environment of its processes (QOR_TEMP).
sub temp_dir_of_group {
    my ($pgid) = @_;
    for my $stat (glob '/proc/[0-9]*/stat') {
        open my $fh, '<', $stat or next;
        my $line = <$fh> // next;
        next unless $line =~ /\A(\d+) \(.*\) \S+ \d+ (\d+) / && $2 == $pgid;
        open my $env, '<', "/proc/$1/environ" or next;
        my %env = map { split /=/, $_, 2 } split /\0/, do { local $/; <$env> // '' };
        return $env{QOR_TEMP} if $env{QOR_TEMP};
    }
    return;
}

for my $c (['SIGINT to the process group', 'INT', 2, 1], ['SIGTERM to the launcher', 'TERM', 15, 0]) {
    my ($title, $signal, $number, $to_group) = @$c;
    subtest $title => sub {
        my $base = scratch_dir();
        my $out = scratch_dir() . '/morse.txt';
        my $h = start_bounded([$mirelk, '--size', '200000', '--path', $out],
                              env => { QOR_GLOBAL_TMPDIR => $base, QOR_GLOBAL_CLEAN => 1, QOR_GLOBAL_TEMP => undef,
                                       QOR_GLOBAL_DEBUG => undef, USER => 'tester' });
        # Writing has begun once the output's temporary file has grown.
        my ($partial, $temp);
        for (1 .. 1200) {
            ($partial) = grep { -s $_ } glob "$out.*";
            $temp //= temp_dir_of_group($h->{pid});
            last if $partial && $temp;
            Time::HiRes::sleep(0.05);
        }
        ok $partial, 'mirelk is writing its output' or return finish_bounded($h, timeout => 1);
        ok $temp && -d $temp, "its throw-away directory $temp exists";
        kill $signal, $to_group ? -$h->{pid} : $h->{pid};
        my $run = finish_bounded($h, timeout => 60);
        ok !$run->{timed_out}, 'the launcher ends';
        is $run->{status}, 128 + $number, "the launcher exits with 128 + $number" or diag $run->{err};
        ok !-e $temp, 'the throw-away directory is removed';
        ok !-e $out, 'no output under the final name';
    };
}

done_testing;
