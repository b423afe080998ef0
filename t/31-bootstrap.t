use strict;
use warnings;
use Test::More;
use File::Spec;
use Archive::Zip qw(:ERROR_CODES :CONSTANTS);
use QOR::Test::Env qw(source_dir scratch_dir);
use QOR::Test::Run qw(run_cmd);
use QOR::Test::Archive qw(file_record build_archive crc32_hex slurp spew bootstrap_path user_hex);

# The bootstrap run by the system perl: start-up, the plain loader, reading
# archives appended to it, and refusing damaged ones.

my $BOOT = bootstrap_path();
my $LIB = File::Spec->catdir(source_dir(), 'lib');
my $scratch = scratch_dir();

# A clean environment: no inherited QOR_* settings, private directories
# under the scratch directory.
sub env_for {
    my (%extra) = @_;
    my %env = map { $_ => undef } grep { /^QOR_/ } keys %ENV;
    return { %env, QOR_GLOBAL_TMPDIR => $scratch, %extra };
}

sub run_boot {
    my ($env, @args) = @_;
    return run_cmd(['timeout', '60', $^X, @args], env => $env, cwd => $scratch);
}

my $n = 0;
sub script_file {
    my ($code) = @_;
    return spew("$scratch/s" . ++$n . '.pl', $code);
}

my $ARGS_PL = script_file('print join("|", map { "[$_]" } $0, @ARGV); exit 0;');

subtest 'plain loader' => sub {
    my ($st, $out, $err) = run_boot(env_for(), $BOOT);
    isnt $st, 0, 'no arguments: failure status';
    is $err, "Usage: $BOOT [ -Alib.qor ] [ -Idir ] [ -Mmodule ] [ src.qor ] [ program.pl ]\n"
        . "$BOOT [ -B|-b ] [-Ooutfile] src.qor\n", 'no arguments: the two usage lines';

    my @args = ('', 'a b', 'q"uote', 'back\\slash', 'trail\\', "new\nline", '-Mfoo', 'x');
    ($st, $out, $err) = run_boot(env_for(), $BOOT, $ARGS_PL, @args);
    is $st, 0, 'script exits 0';
    is $out, join('|', map { "[$_]" } $ARGS_PL, @args), '$0 is the script and the arguments arrive unchanged';

    for my $c (
        ['exit 3;', 3, qr/\A\z/, 'exit status passes through'],
        ['die "boom\n";', undef, qr/\Aboom\n\z/, 'a die is reported'],
        ['die "_TK_EXIT_(3)\n";', 3, qr/\A\z/, '_TK_EXIT_(3) ends silently with 3'],
        ['die "_TK_EXIT_(x)\n";', undef, qr/_TK_EXIT_\(x\)/, 'a letter in _TK_EXIT_ is an ordinary error'],
        ['print "done"; 1;', 0, qr/\A\z/, 'falling off the end is success'],
        ['sub {', undef, qr/Missing right curly/, 'a compile error is reported'],
    ) {
        my ($code, $want, $err_re, $name) = @$c;
        my ($s, undef, $e) = run_boot(env_for(), $BOOT, script_file($code));
        if (defined $want) { is $s, $want, "$name: status" } else { isnt $s, 0, "$name: status" }
        like $e, $err_re, "$name: message";
    }

    # "do" alone would report a script it cannot read only in $!, and end with success
    mkdir "$scratch/a-dir";
    for my $c (
        ['no-such-script.pl', 'No such file or directory', 'missing script'],
        ["$scratch/no-such-script.pl", 'No such file or directory', 'missing script by absolute path'],
        ['a-dir', 'Is a directory', 'a directory'],
        ["$scratch/a-dir", 'Is a directory', 'a directory by absolute path'],
    ) {
        my ($script, $reason, $name) = @$c;
        ($st, $out, $err) = run_boot(env_for(), $BOOT, $script);
        isnt $st, 0, "$name: failure";
        is $err, qq{qor.pl: Can't open perl script "$script": $reason\n}, "$name: message";
    }
};

subtest 'the compacted text the host stores behaves the same' => sub {
    my $compact = "$scratch/compact.pl";
    system($^X, File::Spec->catfile(source_dir(), 'tools', 'compact-bootstrap'), $BOOT, $compact) == 0
        or die "compact-bootstrap failed\n";
    my $text = slurp($compact);
    my $field = '__ENV_QOR_CLEAN__' . (' ' x 15);
    is scalar(() = $text =~ /\Q$field\E/g), 1, 'one CLEAN placeholder field, byte for byte';
    is scalar(() = slurp($BOOT) =~ /__ENV_QOR_CLEAN__/g), 1, 'the source holds the marker exactly once';
    my @args = ('', 'a b', "new\nline");
    my ($st, $out) = run_boot(env_for(), '-e', $text, '--', $ARGS_PL, @args);
    is $st, 0, 'runs a script';
    is $out, join('|', map { "[$_]" } $ARGS_PL, @args), 'with the same arguments';
    ($st, undef, my $err) = run_boot(env_for(), '-e', $text, '--');
    isnt $st, 0, 'no arguments: failure';
    like $err, qr/\AUsage: -e \[ -Alib\.qor \]/, 'no arguments: usage text';
};

my $ENV_PL = script_file('print "temp=$ENV{QOR_TEMP}\nclean=", ($ENV{QOR_CLEAN} // "-"), "\ninit=$ENV{QOR_INITIALIZED}\n";');

sub parse_kv {
    my ($text) = @_;
    return { map { /\A(\w+)=(.*)\z/ ? ($1 => $2) : () } split /\n/, $text };
}

subtest 'private directory' => sub {
    my $hex = user_hex();
    my ($st, $out) = run_boot(env_for(QOR_GLOBAL_CLEAN => 1), $BOOT, $ENV_PL);
    my $kv = parse_kv($out);
    like $kv->{temp}, qr{\A\Q$scratch\E/qor-$hex/temp-\d+\z}, 'QOR_GLOBAL_CLEAN: a temp-<pid> directory';
    is $kv->{clean}, 1, 'QOR_CLEAN is set';
    ok !-e $kv->{temp}, 'and it is gone after the run';

    my $fork_pl = script_file('my $pid = fork // die "fork: $!"; exit 0 unless $pid; waitpid $pid, 0;'
        . ' print "temp=$ENV{QOR_TEMP}\nalive=", (-d $ENV{QOR_TEMP} ? 1 : 0), "\n";');
    ($st, $out) = run_boot(env_for(QOR_GLOBAL_CLEAN => 1), $BOOT, $fork_pl);
    $kv = parse_kv($out);
    is $kv->{alive}, 1, 'a forked child that exits leaves the directory to its parent';
    ok !-e $kv->{temp}, '... which removes it at its own exit';

    my $given = "$scratch/given";
    mkdir $given;
    ($st, $out) = run_boot(env_for(QOR_GLOBAL_TEMP => $given, QOR_GLOBAL_CLEAN => 1), $BOOT, $ENV_PL);
    $kv = parse_kv($out);
    is $kv->{temp}, $given, 'QOR_GLOBAL_TEMP is used as given';
    is $kv->{clean}, '-', 'QOR_CLEAN is dropped for a given directory';
    ok -d $given, 'and the directory stays';

    ($st, $out) = run_boot(env_for(QOR_INITIALIZED => 1, QOR_TEMP => $given, QOR_CLEAN => 0), $BOOT, $ENV_PL);
    $kv = parse_kv($out);
    is_deeply [@$kv{qw(temp clean init)}], [$given, 0, 2], 'QOR_INITIALIZED=1: inherited settings are kept, it reads 2';

    ($st, $out) = run_boot(env_for(QOR_INITIALIZED => 2, QOR_TEMP => $given), $BOOT, $ENV_PL);
    like parse_kv($out)->{temp}, qr{/qor-$hex/cache-[0-9a-f]{40}\z}, 'QOR_INITIALIZED=2: an inherited QOR_TEMP is dropped';

    my $base = "$scratch/unsafe";
    mkdir $base;
    mkdir "$base/qor-$hex", 0755;
    chmod 0755, "$base/qor-$hex";
    ($st, $out, my $err) = run_boot(env_for(QOR_GLOBAL_TMPDIR => $base), $BOOT, $ENV_PL);
    isnt $st, 0, 'a per-user directory with mode 0755 stops the run';
    is $err, "private subdirectory $base/qor-$hex is unsafe (please remove it and retry your operation)\n"
        . "unable to create cache directory\n", 'with the warning and the message';
};

subtest 'clean-up never follows a symbolic link' => sub {
    my $outside = "$scratch/outside";
    mkdir $outside;
    spew("$outside/keep", 'precious');
    my $code = 'symlink($ARGV[0], "$ENV{QOR_TEMP}/link") or die; symlink("$ARGV[0]/keep", "$ENV{QOR_TEMP}/flink") or die;'
        . ' mkdir "$ENV{QOR_TEMP}/sub"; open my $f, ">", "$ENV{QOR_TEMP}/sub/x" or die; print "temp=$ENV{QOR_TEMP}\n";';
    my ($st, $out) = run_boot(env_for(QOR_GLOBAL_CLEAN => 1), $BOOT, script_file($code), $outside);
    is $st, 0, 'runs';
    ok !-e parse_kv($out)->{temp}, 'the throw-away directory is gone';
    is slurp("$outside/keep"), 'precious', 'the directory a link pointed to is untouched';
};

subtest 'clean-up never takes "." or ".." for the private directory' => sub {
    for my $leaf ('.', '..', '../') {
        my $base = scratch_dir();
        my $user_dir = "$base/qor-x";
        mkdir $user_dir or die "can't create $user_dir: $!";
        spew("$user_dir/keep", 'precious');
        my ($st, $out, $err) = run_boot(env_for(QOR_INITIALIZED => 1, QOR_TEMP => "$user_dir/$leaf", QOR_CLEAN => 1),
                                        $BOOT, $ARGS_PL);
        is $st, 0, "$leaf: runs" or diag $err;
        is slurp("$user_dir/keep"), 'precious', "$leaf: nothing of the per-user or base directory is removed";
    }
};

# ---- archives appended to the bootstrap --------------------------------

my $LOADER = slurp($BOOT);
my $GREET = "package Greet;\nsub hi { 'hi from a record' }\n1;\n";
my $NATIVE = "\x7fELF not really a library\n";

# Prints what the bootstrap did with the records.
my $PROBE_PL = script_file(join "\n",
    'print "greet=", Greet::hi(), "\n" if defined &Greet::hi;',
    'print "inc=", ($INC{"Greet.pm"} // "-"), "\n";',
    'print "temp=$ENV{QOR_TEMP}\n";',
    'print "full=$_ => $QOR::Heavy::FullCache{$_}\n" for sort keys %QOR::Heavy::FullCache;',
    'opendir my $d, $ENV{QOR_TEMP}; print "file=$_\n" for sort grep { !/^\./ } readdir $d;', '');

sub run_archive {
    my ($bytes, $env, @args) = @_;
    my $file = spew("$scratch/packed" . ++$n, $bytes, 0755);
    return (run_boot($env // env_for(), "-I$LIB", $file, @args), $file);
}

subtest 'records are loaded from memory' => sub {
    my $bytes = build_archive(loader => $LOADER, cache => 'records-test', records => [
        file_record('Greet.pm', $GREET, crc => 1),
        file_record('auto/Native/Native.so', $NATIVE, crc => 1),
    ]);
    my ($st, $out, $err, $file) = run_archive($bytes, undef, $PROBE_PL);
    is $st, 0, 'runs' or diag $err;
    my $kv = parse_kv($out);
    my @files = $out =~ /^file=(.*)$/mg;
    my %full = $out =~ /^full=(.*) => (.*)$/mg;
    my ($gcrc, $ncrc) = map { crc32_hex($_) } $GREET, $NATIVE;
    is $kv->{greet}, 'hi from a record', 'the module record was loaded';
    like $kv->{inc}, qr{\A/loader/HASH\(0x[0-9a-f]+\)/Greet\.pm\z}, 'its %INC value names the record';
    like $kv->{temp}, qr{/cache-records-test\z}, 'the cache directory is named from the trailer';
    ok((grep { $_ eq "$gcrc.pm" } @files), 'cache mode: the module copy is <crc>.pm');
    my $so = "$kv->{temp}/$ncrc.so";
    is $full{'auto/Native/Native.so'}, $so, 'FullCache: record path to copy';
    is $full{$so}, 'auto/Native/Native.so', 'FullCache: copy to record path';
    is slurp($so), $NATIVE, 'the native copy holds the record';
    is((stat $so)[2] & 07777, 0755, 'with mode 0755');
};

subtest 'records without a checksum, throw-away mode, the search window' => sub {
    my $bytes = build_archive(loader => $LOADER, records => [
        file_record('Greet.pm', $GREET), file_record('auto/Native/Native.so', 'abc'),
    ]);
    my ($st, $out, $err) = run_archive($bytes, env_for(QOR_GLOBAL_CLEAN => 1), $PROBE_PL);
    is $st, 0, 'runs' or diag $err;
    my $kv = parse_kv($out);
    my @files = $out =~ /^file=(.*)$/mg;
    is $kv->{greet}, 'hi from a record', 'a record without a checksum is loaded';
    ok((grep { $_ eq '352441c2.so' } @files), 'its native copy is named by its own CRC-32 (abc is 352441c2)');
    ok(!(grep { $_ eq crc32_hex($GREET) . '.pm' } @files), 'QOR_CLEAN: the module comes through an anonymous file');

    my $far = build_archive(loader => $LOADER, cache => 'far', records => [file_record('Greet.pm', $GREET, crc => 1)],
        after => 'x' x 200_000);
    ($st, $out) = run_archive($far, undef, $PROBE_PL);
    is parse_kv($out)->{greet}, 'hi from a record', 'a trailer 200,000 bytes before the end is found';
    my $too_far = build_archive(loader => $LOADER, records => [file_record('Greet.pm', $GREET, crc => 1)],
        after => 'x' x 300_000);
    ($st, $out) = run_archive($too_far, undef, $PROBE_PL);
    is $st, 0, 'one further back: runs';
    is parse_kv($out)->{inc}, '-', 'as a plain loader';

    my $empty_name = build_archive(loader => $LOADER, cache => '');
    ($st, $out) = run_archive($empty_name, undef, $ENV_PL);
    like parse_kv($out)->{temp}, qr{/cache-\z}, 'an empty cache name gives the directory "cache-"';
};

subtest 'a symbolic link in the private directory is never followed' => sub {
    my $dir = "$scratch/linked";
    mkdir $dir;
    my $victim = spew("$scratch/victim", 'untouched');
    symlink $victim, "$dir/" . crc32_hex($NATIVE) . '.so' or die "symlink: $!\n";
    my $bytes = build_archive(loader => $LOADER, records => [file_record('auto/Native/Native.so', $NATIVE, crc => 1)]);
    my ($st, $out, $err) = run_archive($bytes, env_for(QOR_GLOBAL_TEMP => $dir), $PROBE_PL);
    is $st, 0, 'runs' or diag $err;
    is slurp($victim), 'untouched', 'the link target is not written';
    my $copy = "$dir/" . crc32_hex($NATIVE) . '.so';
    ok !-l $copy, 'the link was replaced';
    is slurp($copy), $NATIVE, 'by the record';
};

subtest 'damaged archives end with one clear message' => sub {
    my $good_record = file_record('Greet.pm', $GREET, crc => 1);
    my $body = $good_record;
    my $zipless = build_archive(loader => $LOADER, records => [$good_record]);
    my $rec_start = length $LOADER;
    my @cases = (
        ['L points before the file', sub { substr($_[0], -12, 4) = pack 'N', 0x7fffffff },
            qr/is damaged: its archive length \(2147483647\) does not fit the file/],
        ['L smaller than the trailer', sub { substr($_[0], -12, 4) = pack 'N', 3 },
            qr/is damaged: its archive length \(3\) does not fit the file/],
        ['a record name length past the end', sub { substr($_[0], $rec_start + 4, 4) = pack 'N', 0xfffffff0 },
            qr/is damaged: a FILE record at offset \d+ runs past the end of the archive/],
        ['a content length past the end', sub { substr($_[0], $rec_start + 8 + 17, 4) = pack 'N', 0xfffffff0 },
            qr/is damaged: a FILE record at offset \d+ runs past the end of the archive/],
        ['stray bytes after the records', sub { substr($_[0], -58, 0) = 'junk'; substr($_[0], -12, 4) = pack 'N', 46 + length($body) + 4 },
            qr/is damaged: unexpected data at offset \d+, after its FILE records/],
        ['a zip that does not parse', sub { substr($_[0], -58, 0) = "PK\003\004broken"; substr($_[0], -12, 4) = pack 'N', 46 + length($body) + 10 },
            qr/is damaged: its zip part cannot be read/],
    );
    for my $c (@cases) {
        my ($name, $damage, $re) = @$c;
        my $bytes = $zipless;
        $damage->($bytes);
        my ($st, $out, $err) = run_archive($bytes, undef, $PROBE_PL);
        ok $st != 0 && $st != 124, "$name: failure status, no hang";
        like $err, $re, "$name: message";
        is scalar(() = $err =~ /\n/g), 1, "$name: one line";
    }
    for my $bad ('../escape.so', 'a/../../escape.so', '/abs/escape.so', '12345678/../x.pm', 'shlib/../../x') {
        my $bytes = build_archive(loader => $LOADER, records => [file_record($bad, 'x')]);
        my ($st, $out, $err) = run_archive($bytes, undef, $PROBE_PL);
        isnt $st, 0, "record \"$bad\": refused";
        like $err, qr/is damaged: it holds a FILE record with the unsafe name "\Q$bad\E"/, "record \"$bad\": message";
    }
    ok !-e "$scratch/escape.so" && !-e "$scratch/qor-" . user_hex() . '/escape.so', 'nothing was written outside';

    # a shared library whose deflated data breaks off half-way
    my $zip = Archive::Zip->new;
    $zip->addString(join('', map { "line $_\n" } 1 .. 50_000), 'shlib/libbroken.so')
        ->desiredCompressionMethod(COMPRESSION_DEFLATED);
    open my $zfh, '>', \my $zip_bytes or die;
    $zip->writeToFileHandle($zfh, 0) == AZ_OK or die "can't write the zip\n";
    close $zfh;
    substr($zip_bytes, 2000, 200) = 'Z' x 200;
    my $dir = "$scratch/broken-shlib";
    mkdir $dir;
    my $bytes = build_archive(loader => $LOADER, zip => $zip_bytes, cache => 'broken-shlib');
    run_archive($bytes, env_for(QOR_GLOBAL_TEMP => $dir), $PROBE_PL);
    opendir my $dh, $dir or die "can't list $dir: $!\n";
    is_deeply [grep { /libbroken/ } readdir $dh], [], 'a shared library that cannot be extracted leaves no partial copy';
};

done_testing;
