use strict;
use warnings;
use Test::More;
use Config;
use Cwd ();
use File::Find ();
use Archive::Zip ();
use QOR::Test::Env qw(scratch_dir source_dir built spew fresh_dir);
use QOR::Test::NoPerl qw(run_without_perl);
use QOR::Test::Run qw(start_cmd finish_cmd);
use QOR::Test::RuntimeApp qw(app_zip app_members parse_output);

# The test application packed with the bare loader and run where no Perl is
# installed: modules and natives from the FILE records and the zip, the
# extracted tree, the ways a run ends, and a packed program as a loader.

my $qorl = built('qorl');
my $root = Cwd::abs_path(scratch_dir());
my $lib = source_dir() . '/lib';
my $zip = app_zip("$root/app.qor", $root);
my $so_crc = sprintf '%08x',
    Archive::Zip->new($zip)->memberNamed("lib/auto/QORTest/Native/Native.$Config{dlext}")->crc32;

my ($status, $out, $err) = finish_cmd(start_cmd([ $qorl, "-I$lib", '-B', '-q', "-O$root/app", $zip ]));
is $status, 0, 'packed with the bare loader' or diag $err;
my $exe = "$root/app";

# Runs a packed program where no Perl is installed, with its private
# directory given.
sub run_packed {
    my ($program, $d, @args) = @_;
    return run_without_perl([ $program, @args ], env => { QOR_GLOBAL_TEMP => $d }, cwd => $root);
}

sub files_below {
    my ($dir) = @_;
    my @files;
    File::Find::find({ wanted => sub { push @files, $File::Find::name if -f $_ }, no_chdir => 1 }, $dir);
    return sort @files;
}

subtest 'the packed application runs without Perl' => sub {
    my $d = fresh_dir($root);
    my ($status, $out, $err) = run_packed($exe, $d, 'run', 'a1');
    is $status, 0, 'status 0' or diag $err;
    my $got = parse_output($out);
    is $got->{pure}, 'hello from the archive', 'pure-Perl module from the zip';
    is $got->{native}, 42, 'native module from the zip';
    is $got->{native_so}, "$d/$so_crc.$Config{dlext}", '... loaded from its <crc> copy';
    is $got->{file}, 'script/app.pl', 'the script names its member';
    is $got->{args}, 'a1', 'arguments passed on';
    is_deeply $got->{inc}, [ "$d/inc/lib", "$d/inc", 'hook:find_qor', 'hook:find_qor_last' ], '@INC trimmed';
    ok -f "$d/inc.lock", 'inc.lock written';
    ok -f "$d/_CANARY_.txt", 'canary written';
};

subtest 'native libraries of the FILE records come from FullCache' => sub {
    my $d = fresh_dir($root);
    my ($status, $out, $err) = run_packed($exe, $d, 'records');
    is $status, 0 or diag $err;
    my $got = parse_output($out);
    my %full = map { split / /, $_, 2 } @{ $got->{full} || [] };
    my %loaded = map { split / /, $_, 2 } @{ $got->{loaded} || [] };
    ok scalar(keys %full) > 1, 'FullCache holds the record libraries';
    my @from_records = grep { $_ ne 'QORTest::Native' } sort keys %loaded;
    ok @from_records, "natives loaded: @from_records";
    for my $module (@from_records) {
        my $key = 'auto/' . join('/', split /::/, $module) . '/' . (split /::/, $module)[-1] . ".$Config{dlext}";
        is $loaded{$module}, $full{$key}, "$module: loaded from its FullCache entry";
        like $loaded{$module}, qr{\A\Q$d\E/[0-9a-f]{8}\.\Q$Config{dlext}\E\z}, "$module: a <crc> copy in the private directory";
    }
};

subtest 'the tree is extracted once per canary' => sub {
    my $d = fresh_dir($root);
    my ($status, $out, $err) = run_packed($exe, $d, 'run');
    is $status, 0 or diag $err;
    spew("$d/inc/lib/QORTest/Pure.pm", "package QORTest::Pure;\nsub hello { 'changed' }\n1;\n");
    ($status, $out, $err) = run_packed($exe, $d, 'run');
    is parse_output($out)->{pure}, 'changed', 'a second run extracts nothing';
    unlink "$d/_CANARY_.txt" or die "unlink: $!";
    ($status, $out, $err) = run_packed($exe, $d, 'run');
    is parse_output($out)->{pure}, 'hello from the archive', 'canary deleted: extracted again';
    ok -f "$d/_CANARY_.txt", '... and the canary is back';
};

subtest 'how a packed run ends' => sub {
    my ($status, $out, $err) = run_packed($exe, fresh_dir($root), 'tk-exit');
    is $status, 3, '_TK_EXIT_(3): status 3';
    is $err, '', '... silently';

    ($status, $out, $err) = run_packed($exe, fresh_dir($root), '--qor-options', '--reuse');
    is $status, 1, 'a reuse request: status 1';
    is $err, "Executable was created without the --reusable option. See 'perldoc qp'.\n", '... refused by the entry script';
    is $out, '', '... and the application does not run';
};

subtest 'a packed program serves as the loader of another one' => sub {
    my %members = app_members($root);
    $members{'script/app.pl'} = "require QORTest::Native;\nprint 'second=', QORTest::Native::answer(), qq{\\n};\n";
    my $second_zip = QOR::Test::RuntimeApp::write_zip("$root/second.qor", %members);
    my ($status, $out, $err) = run_packed($exe, fresh_dir($root), '--qor-options', '-B', '-q', "-O$root/second", $second_zip);
    is $status, 0, 'packed without Perl' or diag $err;
    ($status, $out, $err) = run_packed("$root/second", fresh_dir($root));
    is $status, 0, 'the new program runs' or diag $err;
    is $out, "second=42\n", '... its own application';
};

subtest '16 cold runs against one empty cache directory' => sub {
    my $base = "$root/base";
    mkdir $base or die "mkdir: $!";
    my @runs = map { start_cmd([ $exe, 'run' ], env => { QOR_GLOBAL_TMPDIR => $base }) } 1 .. 16;
    my @results = map { [ finish_cmd($_) ] } @runs;
    is scalar(grep { $_->[0] == 0 && $_->[1] =~ /^native=42$/m } @results), 16, 'every run succeeds'
        or diag join "\n", map { $_->[2] } @results;
    my @files = files_below($base);
    # the interpreter library's own name ends in digits too; its <name>.<pid> copy does not pass
    my @leftover = grep { /\.\d+\z/ && !m{/\Q$Config{libperl}\E\z} } @files;
    is_deeply \@leftover, [], 'no <name>.<pid> file left';
    my ($inc) = grep { m{/inc/script/app\.pl\z} } @files;
    ok $inc, 'the tree was extracted';
};

done_testing;
