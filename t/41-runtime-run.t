use strict;
use warnings;
use Test::More;
use Config;
use Archive::Zip ();
use Cwd ();
use File::Find ();
use QOR::Test::Env qw(scratch_dir source_dir fresh_dir);
use QOR::Test::RuntimeApp qw(app_zip write_zip run_cmd parse_output entry_script app_members);

# A program archive run the way the bootstrap hands over, on the system perl:
# QOR_PROGNAME names the archive, use QOR extracts its tree, runs the entry
# script, which trims @INC and runs the application script.

my $root = Cwd::abs_path(scratch_dir());
my $lib = source_dir() . '/lib';
my $app = app_zip("$root/app.qor", $root);
my $so_crc = sprintf '%08x',
    Archive::Zip->new($app)->memberNamed("lib/auto/QORTest/Native/Native.$Config{dlext}")->crc32;

# XSLoader comes along as it does from the FILE records of a packed program.
sub run_program {
    my ($program, $d, $env, @args) = @_;
    return run_cmd({ QOR_PROGNAME => $program, QOR_TEMP => $d, QOR_CLEAN => undef, QOR_APP_REUSE => undef, %$env },
        $^X, "-I$lib", "-I${d}x", '-MXSLoader', '-MQOR', '-e1', @args);
}

sub files_below {
    my ($dir) = @_;
    my @files;
    File::Find::find({ wanted => sub { push @files, $File::Find::name if -f $_ }, no_chdir => 1 }, $dir);
    return sort @files;
}

subtest 'the application runs with its modules, @INC trimmed to the archive' => sub {
    my $d = fresh_dir($root);
    my ($status, $out, $err) = run_program($app, $d, {}, 'run', 'a1', 'a2');
    is $status, 0, 'status 0' or diag $err;
    my $got = parse_output($out);
    is $got->{pure}, 'hello from the archive', 'pure-Perl module';
    is $got->{pure_inc}, "$d/inc/lib/QORTest/Pure.pm", '... from the extracted tree';
    is $got->{native}, 42, 'native module';
    is $got->{native_so}, "$d/$so_crc.$Config{dlext}", '... from its copy out of the zip';
    is $got->{file}, 'script/app.pl', 'the script names its member';
    like $got->{qor0}, qr{\A\Q$d\E/[0-9a-f]{8}\.pl\z}, 'QOR_0 names the copy';
    is $got->{args}, 'a1 a2', 'arguments passed on';
    is_deeply $got->{inc}, [ "$d/inc/lib", "$d/inc", 'hook:find_qor', 'hook:find_qor_last' ],
        '@INC: the tree and the two hooks, nothing else (not even a sibling of the private directory)';
    ok -e "$d/_CANARY_.txt" && -e "$d/inc.lock", 'canary and inc.lock written';
    is $got->{extracted}, "$d/inc", 'the tree is recorded in %ArchivesExtracted';

    ($status, $out, $err) = run_program($app, $d, {}, 'run');
    is $status, 0, 'a second run' or diag $err;
    is parse_output($out)->{extracted}, "$d/inc", '... which extracts nothing, records the tree too';

    ($status, $out, $err) = run_program($app, $d, {}, 'core');
    isnt $status, 0, 'a module of the interpreter\'s own directories cannot be loaded';
    like $err, qr{Can't locate Text/Abbrev\.pm in \@INC}, '... it is not found';
};

subtest 'how a run ends' => sub {
    my $reuse = "Executable was created without the --reusable option. See 'perldoc qp'.\n";
    my @cases = (
        [ 'tk-exit', {}, 3, qr/\A\z/, '_TK_EXIT_(3): status 3, silently' ],
        [ 'die', {}, undef, qr/\Aapp failed at script\/app\.pl line 5\.\n/, 'an error names the script member and line' ],
        [ 'run', { QOR_APP_REUSE => '' }, 1, qr/\A\Q$reuse\E\z/, 'QOR_APP_REUSE, even empty: refused' ],
        [ 'run', { QOR_APP_REUSE => 1 }, 1, qr/\A\Q$reuse\E\z/, 'QOR_APP_REUSE set: refused' ],
    );
    for my $case (@cases) {
        my ($arg, $env, $want_status, $want_err, $label) = @$case;
        my ($status, $out, $err) = run_program($app, fresh_dir($root), $env, $arg);
        defined $want_status ? is($status, $want_status, "$label: status") : isnt($status, 0, "$label: status");
        like $err, $want_err, "$label: message";
        unlike $out, qr/pure=/, "$label: the application did not go on";
    }
};

subtest 'which script a program archive runs' => sub {
    my %members = app_members($root);
    my $other = "print qq{ran=other\\nargs=\@ARGV\\n};\n";
    my @cases = (
        [ 'named like the program', 'tool.qor', { 'script/tool.qor.pl' => "print qq{ran=tool\\n};\n" }, [],
            0, { ran => 'tool' } ],
        [ 'named by the first argument', 'other.qor', { 'script/other.pl' => $other }, [ 'other', 'x' ],
            0, { ran => 'other', args => 'x' } ],
        [ 'first argument not found', 'other.qor', { 'script/other.pl' => $other }, ['nothing'],
            qr/\AQOR\.pm: Can't open perl script "nothing": No such file or directory\n/ ],
        [ 'no script at all', 'empty.qor', { 'lib/X.pm' => "1;\n" }, [],
            qr/\AUsage: -e script_file_name\.\n/ ],
        [ 'entry script without its application', 'noapp.qor', { 'script/main.pl' => $members{'script/main.pl'} }, [],
            qr/\Amain\.pl: Can't open perl script "script\/app\.pl": No such file or directory \(Archive::Zip::Archive=HASH\(0x[0-9a-f]+\)\) at script\/main\.pl line \d+\.\n/ ],
    );
    for my $case (@cases) {
        my ($label, $file, $zip_members, $args, $want, $want_out) = @$case;
        my $zip = write_zip("$root/$file", %$zip_members);
        my ($status, $out, $err) = run_program($zip, fresh_dir($root), {}, @$args);
        if (ref $want) {
            isnt $status, 0, "$label: fails";
            like $err, $want, "$label: message";
        } else {
            is $status, 0, "$label: runs" or diag $err;
            my $got = parse_output($out);
            is $got->{$_}, $want_out->{$_}, "$label: $_" for sort keys %$want_out;
        }
    }
};

subtest 'a use QOR while the application runs only adds its archive' => sub {
    my $other = write_zip("$root/nested.qor", 'lib/QORTest/Other.pm' => "package QORTest::Other;\nsub name { 'other archive' }\n1;\n");
    my ($status, $out, $err) = run_program($app, fresh_dir($root), {}, 'nested', $other);
    is $status, 0 or diag $err;
    is parse_output($out)->{other}, 'other archive', 'the nested archive serves its module';
    is scalar(() = $out =~ /^file=/mg), 1, 'no second program started';
};

subtest 'QOR_CLEAN: no shared copies of modules and scripts' => sub {
    my $d = fresh_dir($root);
    my ($status, $out, $err) = run_program($app, $d, { QOR_CLEAN => 1 }, 'run');
    is $status, 0 or diag $err;
    is_deeply [ grep { m{/[0-9a-f]{8}\.p[ml]\z} || m{/\w{10}\z} } files_below($d) ], [], 'no copy left in the directory';
};

subtest '16 processes extract into one empty directory at once' => sub {
    my $d = fresh_dir($root);
    my @pids;
    for my $n (1 .. 16) {
        my $pid = fork;
        die "can't fork: $!\n" unless defined $pid;
        if (!$pid) {
            my ($status, $out) = run_program($app, $d, {}, 'run');
            exit($status == 0 && $out =~ /^native=42$/m && $out =~ /^pure=hello from the archive$/m ? 0 : 1);
        }
        push @pids, $pid;
    }
    my $failed = 0;
    for my $pid (@pids) {
        waitpid $pid, 0;
        $failed++ if $?;
    }
    is $failed, 0, 'every run succeeds';
    my @files = files_below($d);
    is_deeply [ grep { /\.\d+\z/ } @files ], [], 'no <name>.<pid> file left';
    my %members = app_members($root);
    for my $name (sort keys %members) {
        open my $fh, '<:raw', "$d/inc/$name" or die "can't read $d/inc/$name: $!\n";
        is do { local $/; <$fh> }, $members{$name}, "complete: $name";
    }
};

done_testing;
