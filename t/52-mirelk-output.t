use strict;
use warnings;
use Test::More;
use POSIX ();
use QOR::Test::Env qw(scratch_dir slurp);
use QOR::Test::Mirelk qw(mirelk_script load_mirelk run_mirelk);

load_mirelk();
our @words_common;

my $BUFFER = 8192;

sub files_in {
    my ($dir) = @_;
    opendir my $dh, $dir or die "can't read $dir: $!";
    return join ' ', sort grep { !/\A\.\.?\z/ } readdir $dh;
}

sub longest_line {
    my ($text) = @_;
    my ($longest) = sort { $b <=> $a } map { length($_) + 1 } split /\n/, $text;
    return $longest // 0;
}

# Each case: arguments, then the range [low, high) the file size must fall in,
# high given as a function of the text written.
subtest 'the file grows to the limit a buffer at a time' => sub {
    for my $c (
        [ []                  => 256_000, sub { 256_000 + $BUFFER + longest_line(shift) } ],
        [ [qw(--size 1)]      => $BUFFER, sub { 2 * $BUFFER } ],
        [ [qw(--size=50)]     => 51_200,  sub { 51_200 + $BUFFER + longest_line(shift) } ],
        [ [qw(-S=50)]         => 51_200,  sub { 51_200 + $BUFFER + longest_line(shift) } ],
    ) {
        my ($args, $low, $high) = @$c;
        my $dir = scratch_dir();
        my $run = run_mirelk(dir => $dir, args => $args);
        my $name = @$args ? "@$args" : 'no options';
        is $run->{status}, 0, "$name: exit status 0";
        is $run->{stdout}, "All done.\n", "$name: All done.";
        is $run->{stderr}, '', "$name: nothing on stderr";
        is files_in($dir), 'morse.txt', "$name: ./morse.txt and nothing else";
        my $text = slurp("$dir/morse.txt");
        cmp_ok length $text, '>=', $low, "$name: at least $low bytes";
        cmp_ok length $text, '<', $high->($text), "$name: within one buffer (plus a line)";
        my @bad = grep { !/\A(?:\S+ ){12,24}\z/ } split /\n/, $text;
        is scalar @bad, 0, "$name: lines of twelve items, each followed by one blank" or diag $bad[0];
        like $text, qr/\n\z/, "$name: the last line is complete";
    }
};

subtest 'items per line' => sub {
    my $dir = scratch_dir();
    run_mirelk(dir => $dir, args => [qw(--size 20 --numr 0)]);
    my @lines = split /\n/, slurp("$dir/morse.txt");
    is scalar(grep { !/\A(?:\S+ ){12}\z/ } @lines), 0, 'without numbers: twelve blank-separated items';
    cmp_ok scalar(grep {/[A-Z]/} @lines), '>', 0, 'call signs among them';

    $dir = scratch_dir();
    run_mirelk(dir => $dir, args => [qw(--size 200 --othr 0 --numr 0 --back 0 --rand 0)]);
    my %known = map { $_ => 1 } @words_common, map {@$_} pools();
    my @items = map { split / / } split /\n/, slurp("$dir/morse.txt");
    is scalar(grep { !$known{$_} } @items), 0, 'all rates 0: only pool words and common words';
    my ($first) = grep { $items[$_] eq $words_common[0] } 0 .. $#items;
    ok defined $first, 'the common words come after the shuffled items' or return;
    is_deeply [ @items[ $first .. $first + $#words_common ] ], \@words_common, 'all of them, in order';
    cmp_ok $#items, '>', $first + $#words_common, 'then a new pass begins';
};

subtest 'size 0 or less writes an empty file' => sub {
    for my $size (0, -5) {
        my $dir = scratch_dir();
        my $run = run_mirelk(dir => $dir, args => ['--size', $size]);
        is $run->{stdout}, "All done.\n", "--size $size: All done.";
        is $run->{status}, 0, "--size $size: exit status 0";
        ok -e "$dir/morse.txt" && -z _, "--size $size: empty morse.txt";
    }
};

subtest 'an output that is not a regular file ends after the limit' => sub {
    my $dir = scratch_dir();
    my $run = run_mirelk(dir => $dir, args => [qw(--path /dev/null --size 100)]);
    is $run->{status}, 0, '/dev/null: the run ends with status 0';
    is $run->{stdout}, "All done.\n", '/dev/null: All done.';
    is files_in($dir), '', '/dev/null: no file beside it';

    # A named pipe in the scratch directory: the test never writes to a
    # path outside it, even where /dev/stdout is missing.
    my $fifo = "$dir/fifo";
    POSIX::mkfifo($fifo, 0600) or die "can't make $fifo: $!";
    my $pid = fork // die "can't fork: $!";
    if ($pid == 0) {
        chdir $dir or POSIX::_exit(126);
        open STDOUT, '>', 'said' or POSIX::_exit(126);
        exec $^X, mirelk_script(), '--path', $fifo, qw(--size 10) or POSIX::_exit(127);
    }
    # A writer that never stops is killed, which ends the reading.
    local $SIG{ALRM} = sub { kill 'KILL', $pid };
    alarm 60;
    open my $pipe, '<', $fifo or die "can't read $fifo: $!";
    my $text = do { local $/; <$pipe> };
    close $pipe;
    waitpid $pid, 0;
    alarm 0;
    is $?, 0, 'a pipe: exit status 0';
    is files_in($dir), 'fifo said', 'a pipe: no file beside it';
    is slurp("$dir/said"), "All done.\n", 'a pipe: All done.';
    cmp_ok length $text, '>=', 10_240, 'a pipe: at least the limit';
    cmp_ok length $text, '<', 10_240 + longest_line($text), 'a pipe: at most one line more';
};

subtest 'the file is replaced whole' => sub {
    my $dir = scratch_dir();
    my $path = "$dir/morse.txt";
    open my $old, '>', $path or die;
    print {$old} "old text\n" x 100_000;
    close $old or die;
    chmod 0640, $path or die;
    my $run = run_mirelk(dir => $dir, args => [qw(--size 2)]);
    is $run->{status}, 0, 'exit status 0';
    cmp_ok -s $path, '<', 3 * $BUFFER, 'the new text only';
    unlike slurp($path), qr/old text/, 'nothing of the old text';
    is((stat $path)[2] & 07777, 0640, 'the file keeps its mode');
    is files_in($dir), 'morse.txt', 'no temporary file left';

    my $run2 = run_mirelk(dir => $dir, args => [qw(--size 30000)],
        wrap => [ 'sh', '-c', 'ulimit -f 40 && exec "$@"', 'sh' ],
        code => '$SIG{XFSZ} = "IGNORE"; do $ENV{MIRELK_SCRIPT}; die $@ if $@');
    my $before = slurp($path);
    isnt $run2->{status}, 0, 'a failed write: non-zero status';
    like $run2->{stderr}, qr/\Acan't write \.\/morse\.txt: /, 'a failed write: one message';
    is slurp($path), $before, 'a failed write: the previous file is kept';
    is files_in($dir), 'morse.txt', 'a failed write: no temporary file left';
};

subtest 'an unwritable path' => sub {
    my $dir = scratch_dir();
    for my $path ("$dir/no/such/dir/out.txt", $dir, "$dir/", '') {
        my $run = run_mirelk(dir => $dir, args => [ '--size', '1', '--path', $path ]);
        is $run->{stderr}, "Oops! Cannot open '$path' for writing.\n", "'$path': the Oops! message";
        isnt $run->{status}, 0, "'$path': non-zero status";
        is $run->{stdout}, '', "'$path': nothing else said";
        is files_in($dir), '', "'$path': no file written";
    }
};

subtest 'the packed runner executes the script with do' => sub {
    my $dir = scratch_dir();
    my $run = run_mirelk(dir => $dir, args => [qw(--size 0)], code => 'do $ENV{MIRELK_SCRIPT}; die $@ if $@');
    is $run->{stdout}, "All done.\n", 'the program runs';
    ok -e "$dir/morse.txt", 'and writes its file';
};

done_testing;
