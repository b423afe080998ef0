use strict;
use warnings;
use Test::More;
use File::Spec;
use QOR::Test::Env qw(source_dir scratch_dir built);
use QOR::Test::Run qw(run_cmd);
use QOR::Test::NoPerl qw(run_without_perl);
use QOR::Test::RuntimeApp qw(app_zip write_zip parse_output);
use QOR::Test::Archive qw(parse_archive slurp spew bootstrap_path user_hex);

# Packer mode: its options, what it refuses, and packed programs written
# from the system perl's script loader and from the bare loader qorl.

my $BOOT = bootstrap_path();
my $LIB = File::Spec->catdir(source_dir(), 'lib');
my $scratch = scratch_dir();
my %ENV0 = ((map { $_ => undef } grep { /^QOR_/ } keys %ENV), QOR_GLOBAL_TMPDIR => $scratch);
my $FIELD = '__ENV_QOR_CLEAN__' . (' ' x 15);
my $PATCHED = '__ENV_QOR_CLEAN__QOR_CLEAN=1    ';

sub run_in {
    my ($cmd, %env) = @_;
    return run_cmd(['timeout', '120', @$cmd], env => { %ENV0, %env }, cwd => $scratch);
}

sub count { my ($text, $what) = @_; return scalar(() = $text =~ /\Q$what\E/g) }

# Leftovers of an interrupted write: <name>.<pid>.
sub leftovers { opendir my $d, $scratch or die; return grep { /\.\d+\z/ } readdir $d }

my $n = 0;
sub script_file { return spew("$scratch/s" . ++$n . '.pl', $_[0]) }

my $meta = sub { my ($qor) = @_; return "---\nname: app\nqor:\n$qor\nversion: 1\n" };
my $APP = app_zip("$scratch/app.qor", $scratch);
my $CLEAN_APP = app_zip("$scratch/clean.qor", $scratch, 'META.yml' => $meta->("  clean: 1\n  verbatim: 0"));

subtest 'options' => sub {
    my $inc = script_file('my @d = grep { !ref } @INC; print join("|", map { "[$_]" } @d[0, 1]), "\n";');
    my ($st, $out) = run_in([$^X, $BOOT, '-Ifirst', '-Isecond', $inc]);
    is $out, "[first]|[second]\n", '-I directories go in front of @INC in the order given';
    ($st, $out) = run_in([$^X, $BOOT, '-I', $inc]);
    like $out, qr/\A\[\]\|/, '-I with a separate argument is an empty entry, the next argument the script';

    ($st, $out, my $err) = run_in([$^X, $BOOT, "-L$scratch/no/such/dir/log", $inc]);
    isnt $st, 0, 'an unopenable log file stops';
    is $err, "XXX: Cannot open log: No such file or directory\n", 'with its message';

    my @dists;
    for my $d (['Foo', '0.01'], ['Bar', '0.02']) {
        my ($name, $version) = @$d;
        my $dir = "$scratch/dist-$name";
        mkdir $_ for $dir, "$dir/blib", "$dir/blib/lib";
        spew("$dir/blib/lib/$name.pm", "package $name; 1;\n");
        spew("$dir/META.yml", "---\nname: $name\nversion: $version\n");
        push @dists, $dir;
    }
    ($st, $out, $err) = run_in([$^X, $BOOT, "-I$LIB", '-p', @dists, '-Onot-an-option']);
    isnt $st, 0, '-p: everything after the letter is an argument of the command';
    ok -e $_, "-p built $_" for map { glob "$scratch/$_-*.qor" } 'Foo-0.01', 'Bar-0.02';
    is scalar(my @built = glob "$scratch/{Foo,Bar}-*.qor"), 2, '-p: one archive per argument';
    ($st) = run_in([$^X, $BOOT, "-I$LIB", '-p', $dists[0]]);
    is $st, 0, '-p: a distribution command exits with 0';
};

subtest 'refused inputs leave no file behind' => sub {
    my $prefixed = spew("$scratch/prefixed.qor", 'MZ' . slurp($APP));
    for my $c (
        ['a missing input', ["$scratch/missing.qor"], qr/\ACannot find '\Q$scratch\E\/missing\.qor': No such file or directory\n\z/],
        ['an input that is no zip', [$BOOT], qr/\ARead '\Q$BOOT\E' error: .+\n\z/],
        ['a zip with bytes in front', [$prefixed], qr/\A\Q$prefixed\E is not a QOR file\n\z/],
        ['a value longer than its field',
            [write_zip("$scratch/long.qor", 'META.yml' => $meta->('  clean: 123456'))],
            qr/\AThe setting "clean: 123456" in META\.yml does not fit into its placeholder field \(QOR_CLEAN=123456 needs 16 bytes, the field has 15\)\n\z/],
        ['a value a loader setting cannot carry',
            [write_zip("$scratch/quote.qor", 'META.yml' => $meta->(q{  clean: "a'b"}))],
            qr/\AThe setting "clean: a'b" in META\.yml holds characters a loader setting cannot carry\n\z/],
    ) {
        my ($name, $args, $re) = @$c;
        my $out = "$scratch/refused";
        my ($st, undef, $err) = run_in([$^X, $BOOT, "-I$LIB", "-O$out", @$args]);
        isnt $st, 0, "$name: failure";
        like $err, $re, "$name: message";
        ok !-e $out, "$name: no output";
        is_deeply [leftovers()], [], "$name: no partial file";
    }
};

# Runs a packed program; returns (status, parsed output, stderr).
sub run_app {
    my ($cmd, %env) = @_;
    my ($st, $out, $err) = run_in($cmd, %env);
    return ($st, parse_output($out), $err);
}

subtest 'packing with the script loader of the system perl' => sub {
    for my $bundle ('-B', '-b') {
        my $app = "$scratch/sys$bundle";
        my ($st, $out, $err) = run_in([$^X, $BOOT, "-I$LIB", $bundle, "-O$app", $APP]);
        is $st, 0, "$bundle: packs" or diag $err;
        like $out, qr/^Packing ".*QOR\.pm"\.\.\.\nWritten as "QOR\.pm"$/m, "$bundle: packing messages";
        (my $stc, my $kv, $err) = run_app([$app]);
        is $stc, 0, "$bundle: the packed program runs" or diag $err;
        is $kv->{pure}, 'hello from the archive', "$bundle: pure-Perl module from the zip";
        is $kv->{native}, 42, "$bundle: native module from the zip";
    }
    my $app = "$scratch/sys-clean";
    my ($st, $out, $err) = run_in([$^X, $BOOT, "-I$LIB", '-B', '-q', "-L$scratch/pack.log", "-O$app", $CLEAN_APP]);
    is $st, 0, 'clean: packs' or diag $err;
    is $out, '', '-q: no messages';
    unlike slurp("$scratch/pack.log"), qr/Packing/, '-q also silences the log';
    my $data = slurp($app);
    is count($data, $PATCHED), 1, 'META.yml clean: 1 patches the field of the script loader';
    is count($data, $FIELD), 0, 'and leaves no unpatched field';
    (my $stc, my $kv) = run_app([$app]);
    like $kv->{native_so}, qr{/qor-\w+/temp-\d+/}, 'the packed program uses a throw-away directory';
};

subtest 'packing with the bare loader qorl' => sub {
    my $qorl = built('qorl');
    my $bare = slurp($qorl);
    my $fields = count($bare, $FIELD);
    cmp_ok $fields, '>=', 2, 'the bare loader carries placeholder fields';
    for my $bundle ('-B', '-b') {
        my $app = "$scratch/qorl$bundle";
        my ($st, $out, $err) = run_in([$qorl, "-I$LIB", $bundle, "-O$app", "-L$scratch/qorl.log", $APP]);
        is $st, 0, "$bundle: packs" or diag $err;
        is $out, '', "$bundle: -L sends the messages to the log";
        like slurp("$scratch/qorl.log"), qr/^Written as "QOR\/Heavy\.pm"$/m, "$bundle: the log has them";
        my $data = slurp($app);
        is parse_archive($data)->{data_pos}, length $bare, "$bundle: the loader image is qorl, unchanged in length";
        is substr($data, 0, length $bare), $bare, "$bundle: and unchanged in content";
        (my $stc, my $kv, $err) = run_app([$app, 'run', 'x']);
        is $stc, 0, "$bundle: runs" or diag $err;
        is_deeply [@$kv{qw(pure native args)}], ['hello from the archive', 42, 'x'], "$bundle: modules and arguments";
    }

    my ($st, $out, $err) = run_without_perl(["$scratch/qorl-B", 'run', 'y'],
        env => { %ENV0, QOR_GLOBAL_TMPDIR => $scratch });
    my $kv = parse_output($out);
    is $st, 0, 'without any Perl on the machine: runs' or diag $err;
    is_deeply [@$kv{qw(pure native)}], ['hello from the archive', 42], 'without any Perl: both modules load';

    my $app = "$scratch/qorl-clean";
    ($st, $out, $err) = run_in([$qorl, "-I$LIB", '-B', '-q', "-O$app", $CLEAN_APP]);
    is $st, 0, 'clean: packs' or diag $err;
    my $data = slurp($app);
    is count($data, $PATCHED), $fields, 'every placeholder field is patched';
    is length(substr($data, 0, parse_archive($data)->{data_pos})), length $bare, 'the loader keeps its length';
    ($st, $kv) = run_app([$app]);
    like $kv->{native_so}, qr{/qor-\w+/temp-\d+/}, 'the packed program uses a throw-away directory';

    my $again = "$scratch/qorl-again";
    ($st, $out, $err) = run_in([$app, '--qor-options', '-B', '-q', "-O$again", $APP]);
    is $st, 0, 'a packed program serves as the loader of another' or diag $err;
    $data = slurp($again);
    is count($data, $PATCHED), $fields, 'an already patched loader keeps its value';
    ($st, $kv) = run_app([$again]);
    is $kv->{native}, 42, 'the program written by a packed loader runs';
    like $kv->{native_so}, qr{/temp-\d+/}, 'and keeps the throw-away setting';

    ($st, $out, $err) = run_in([$again, '--qor-options', '--reuse', 'x']);
    is $st, 1, '--reuse: the entry script refuses';
    like $err, qr/created without the --reusable option/, '--reuse: with its message';
};

done_testing;
