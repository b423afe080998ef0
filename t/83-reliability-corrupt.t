# Damaged packed executables: a small program packed with qp (its FILE
# records and its zip) cut at every boundary of the format and with seeded
# byte flips in the trailer, the record headers and the zip directory. Every
# run ends with the program's own output or an error message: never killed
# by a signal, never hanging.
use strict;
use warnings;
use Test::More;
use QOR::Test::Env qw(built scratch_dir);
use QOR::Test::Reliability qw(run_bounded slurp);

my $qp = built('qp');
built('qorl');
my $work = scratch_dir();
my $script = "$work/hello.pl";
open my $fh, '>', $script or die "can't write $script: $!";
print {$fh} qq{use strict; use warnings; print "hello from the archive\\n";\n};
close $fh or die "can't write $script: $!";
my $packed = "$work/hello";
my $pack = run_bounded([$qp, '-q', '-o', $packed, $script], timeout => 300);
is $pack->{status}, 0, 'qp packs the program' or diag $pack->{err};
my $image = slurp($packed);
my $want = "hello from the archive\n";

# The offsets of the format's regions.
my $size = length $image;
my $data_pos = $size - 12 - unpack('N', substr($image, -12, 4));
my (@record_at, @header_bytes);
my $pos = $data_pos;
while (substr($image, $pos, 4) eq 'FILE') {
    push @record_at, $pos;
    my $n = unpack 'N', substr($image, $pos + 4, 4);
    my $m = unpack 'N', substr($image, $pos + 8 + $n, 4);
    push @header_bytes, $pos .. $pos + 11 + $n;    # tag, name length, name, content length
    $pos += 12 + $n + $m;
}
my $zip_at = $pos;
my $eocd = rindex($image, "PK\005\006", $size - 58);
my $cd_size = unpack 'V', substr($image, $eocd + 12, 4);
my $cd_at = unpack 'V', substr($image, $eocd + 16, 4);
ok @record_at >= 10, scalar(@record_at) . ' FILE records';
is substr($image, $zip_at, 4), "PK\003\004", 'a zip follows them';
is $cd_at + $cd_size, $eocd, 'its directory ends at the end record';

my $run_no = 0;
my @bad;

# Runs one damaged copy in a fresh base directory.
sub try_image {
    my ($what, $bytes) = @_;
    my $dir = "$work/run-" . ++$run_no;
    mkdir $dir or die "can't create $dir: $!";
    my $exe = "$dir/hello";
    open my $out, '>:raw', $exe or die "can't write $exe: $!";
    print {$out} $bytes;
    close $out or die "can't write $exe: $!";
    chmod 0755, $exe;
    my $run = run_bounded([$exe], timeout => 60, cwd => $dir,
                          env => { QOR_GLOBAL_TMPDIR => $dir, QOR_GLOBAL_CLEAN => undef, QOR_GLOBAL_TEMP => undef,
                                   QOR_GLOBAL_DEBUG => undef, USER => 'tester' });
    my $status = $run->{status};
    my $ok = !$run->{timed_out} && !$run->{signal}
        # the launcher passes a signal of the host on as 128 + N
        && ($status < 128 || $status == 255)
        && ($status == 0 ? $run->{out} eq $want : $run->{err} =~ /\S/);
    push @bad, "$what: " . ($run->{timed_out} ? 'hung' : "status $status, out '$run->{out}', err '$run->{err}'")
        unless $ok;
    system('rm', '-rf', $dir);
    return;
}

subtest 'cut at every boundary' => sub {
    my @cuts = (
        [loader => $data_pos],
        (map { ["record $_" => $record_at[$_]] } 0 .. $#record_at),
        (map { ["inside the first record, byte $_" => $record_at[0] + $_] } 4, 8, 20),
        ['zip start' => $zip_at], ['zip, 100 bytes in' => $zip_at + 100],
        ['central directory' => $cd_at], ['end record' => $eocd],
        ['cache-name field' => $size - 58], ['"CACHE"' => $size - 17], ['length' => $size - 12],
        [magic => $size - 8], ['last byte' => $size - 1],
    );
    @bad = ();
    try_image("cut at $_->[0] ($_->[1])", substr($image, 0, $_->[1])) for @cuts;
    is_deeply \@bad, [], scalar(@cuts) . ' cuts: output or an error each';
};

subtest 'seeded byte flips' => sub {
    srand 8311;
    my @places = (
        [trailer => 60, [$size - 58 .. $size - 1]],
        ['record headers' => 120, \@header_bytes],
        ['zip directory' => 120, [$cd_at .. $eocd + 21]],
    );
    @bad = ();
    my $runs = 0;
    for my $p (@places) {
        my ($where, $count, $offsets) = @$p;
        for (1 .. $count) {
            my $at = $offsets->[rand @$offsets];
            my $copy = $image;
            substr($copy, $at, 1) = chr(ord(substr($copy, $at, 1)) ^ (1 + int rand 255));
            try_image("flip in the $where at $at", $copy);
            $runs++;
        }
    }
    is_deeply \@bad, [], "$runs flips: output or an error each";
};

done_testing;
