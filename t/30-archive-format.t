use strict;
use warnings;
use Test::More;
use File::Spec;
use Digest::SHA qw(sha1_hex);
use Archive::Zip qw(:ERROR_CODES :CONSTANTS);
use QOR::Test::Env qw(source_dir scratch_dir);
use QOR::Test::Run qw(run_cmd);
use QOR::Test::Archive qw(parse_archive crc32_hex slurp spew bootstrap_path);
use QOR::Filter::PodStrip;

# The layout packer mode writes, read back byte by byte by an independent
# reader: loader image, FILE records, zip with absolute offsets, trailer.

my $BOOT = bootstrap_path();
my $LIB = File::Spec->catdir(source_dir(), 'lib');
my $scratch = scratch_dir();
my %ENV0 = ((map { $_ => undef } grep { /^QOR_/ } keys %ENV), QOR_GLOBAL_TMPDIR => $scratch);

my $n = 0;
sub pack_with {
    my ($opts, @args) = @_;
    my $out = "$scratch/out" . ++$n;
    my ($st, $stdout, $err) = run_cmd(['timeout', '120', $^X, $BOOT, "-O$out", @args],
        env => { %ENV0, %{ $opts->{env} || {} } }, cwd => $scratch);
    return ($st, $err, $out);
}

# The loader a script loader writes: the bootstrap without its documentation.
my $want_loader = slurp($BOOT);
QOR::Filter::PodStrip->new->apply(\$want_loader, $BOOT);

subtest 'no records, no zip: the trailer alone' => sub {
    my $forty = join '', map { chr(ord('a') + $_ % 26) } 0 .. 39;
    my $fifty = $forty . '0123456789';
    for my $c (
        ['-T with 40 characters', ["-T$forty"], $forty],
        ['-T with 50 characters is cut to 40', ["-T$fifty"], $forty],
        ['no -T: the SHA-1 of the output', [], undef],
        ['-T0 behaves as no -T', ['-T0'], undef],
    ) {
        my ($name, $args, $want) = @$c;
        my ($st, $err, $out) = pack_with({}, @$args);
        is $st, 0, "$name: packs" or diag $err;
        my $data = slurp($out);
        my $a = parse_archive($data);
        is $a->{len}, 46, "$name: L = 46";
        is length($data) - $a->{data_pos}, 58, "$name: 58 bytes after the loader";
        is substr($data, 0, $a->{data_pos}), $want_loader, "$name: the loader image";
        is_deeply $a->{records}, [], "$name: no records";
        $want //= sha1_hex(substr($data, 0, -58));
        is $a->{cache}, $want, "$name: cache name";
        is substr($a->{trailer_raw}, 0, 41), $want . ("\0" x (41 - length $want)), "$name: NUL padding to 41 bytes";
        is((stat $out)[2] & 0777, 0755, "$name: mode 0755");
    }
    my ($st, $err, $out) = pack_with({}, '-Ta/../b');
    isnt $st, 0, 'a cache name with a slash is refused';
    like $err, qr{The cache name "a/\.\./b" may not hold a slash}, 'with a message';
    ok !-e $out, 'and nothing is written';
};

subtest 'the zip keeps offsets from the start of the output' => sub {
    my $zip = Archive::Zip->new;
    $zip->addString("print qq{hi\\n};\n", 'script/main.pl')->desiredCompressionMethod(COMPRESSION_DEFLATED);
    $zip->addString('x' x 5000, 'lib/Big.pm')->desiredCompressionMethod(COMPRESSION_DEFLATED);
    $zip->addDirectory('lib/');
    my $in = "$scratch/in.qor";
    $zip->writeToFileNamed($in) == AZ_OK or die "can't write $in\n";
    my ($st, $err, $out) = pack_with({}, '-Tzipped', $in);
    is $st, 0, 'packs' or diag $err;
    my $data = slurp($out);
    my $a = parse_archive($data);
    is $a->{zip_pos}, $a->{data_pos}, 'the zip follows the loader directly';
    is $a->{len}, length($data) - 12 - $a->{data_pos}, 'L counts records, zip and 46 bytes';
    my $back = Archive::Zip->new;
    is $back->read($out), AZ_OK, 'the whole executable reads as a zip';
    is $back->eocdOffset, 0, 'with no shift: every offset is absolute';
    is $back->contents('lib/Big.pm'), 'x' x 5000, 'member content';
    is_deeply [sort map { $_->fileName } $back->members], [sort map { $_->fileName } $zip->members], 'all members';
};

subtest 'FILE records' => sub {
    my $dir = "$scratch/abc-lib";
    mkdir $dir;
    spew("$dir/Abc.pm", 'abc');
    # -M runs at once, before the -I directories join @INC: PERL5LIB finds Abc
    my ($st, $err, $out) = pack_with({ env => { QOR_VERBATIM => 1, PERL5LIB => $dir } }, "-I$LIB", '-MAbc', '-B', '-q');
    is $st, 0, 'packs with -B' or diag $err;
    my $a = parse_archive(slurp($out));
    my %rec = map { @$_ } @{ $a->{records} };
    is $rec{'352441c2/Abc.pm'}, 'abc', 'a module holding "abc" is named 352441c2/Abc.pm';
    my @bad = grep { $_->[0] !~ m{\A([0-9a-f]{8})/} || $1 ne crc32_hex($_->[1]) } @{ $a->{records} };
    is_deeply [map { $_->[0] } @bad], [], 'every record name carries the CRC-32 of its content';
    my %names = map { $_->[0] =~ m{\A[0-9a-f]{8}/(.*)\z} ? ($1 => 1) : () } @{ $a->{records} };
    ok $names{$_}, "record $_" for qw(QOR.pm QOR/Heavy.pm Archive/Zip.pm Carp/Heavy.pm), "auto/Fcntl/Fcntl.so";
    ok !(grep { /c\z/i } keys %names), 'no name ends in "c"';
    ok $names{'Compress/Raw/Zlib.pm'}, '-B packs modules of the core directories';

    ($st, $err, $out) = pack_with({}, "-I$LIB", '-b', '-q');
    is $st, 0, 'packs with -b' or diag $err;
    my %site = map { $_->[0] =~ m{\A[0-9a-f]{8}/(.*)\z} ? ($1 => 1) : () } @{ parse_archive(slurp($out))->{records} };
    ok $site{'QOR.pm'} && $site{'Archive/Zip.pm'}, '-b packs modules outside the core directories';
    ok !$site{'Compress/Raw/Zlib.pm'}, '-b leaves out what only the core directories hold';
};

done_testing;
