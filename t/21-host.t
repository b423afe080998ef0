# The interpreter host started directly: a plain loader with its own private
# directory, its removal decision, its status, its bindings and its links.
use strict;
use warnings;
use Test::More;
use Digest::SHA ();
use File::Path ();
use QOR::Test::Env qw(built build_dir scratch_dir slurp spew);
use QOR::Test::Run qw(run_cmd);

my $qor = built('qor');
my $user_hex = unpack 'H*', 'tester';

sub env_for {
    my ($base, %more) = @_;
    return (QOR_TMPDIR => $base, USER => 'tester',
            map({ ("QOR_$_" => undef) } qw(GLOBAL_TEMP GLOBAL_TMPDIR GLOBAL_CLEAN GLOBAL_DEBUG
                                            INITIALIZED SPAWNED TEMP CLEAN PROGNAME)),
            %more);
}

my $work = scratch_dir();

my $echo = spew("$work/echo.pl", 'print join("\0", $0, $^X, @ARGV);');

subtest 'a plain loader: the script, its arguments, $^X' => sub {
    my $base = scratch_dir();
    my @args = ('-e', '--', '-Mstrict', '', 'a b', "x\ny");
    my ($status, $out, $err) = run_cmd([$qor, $echo, @args], env => { env_for($base) });
    is $status, 0, 'status 0' or diag $err;
    is_deeply [split /\0/, $out, -1], [$echo, 'perl', @args], '$0, $^X and @ARGV';
};

subtest 'the host chooses its own directory, named by its digest' => sub {
    my $base = scratch_dir();
    my ($status, undef, $err) = run_cmd([$qor, $echo], env => { env_for($base) });
    is $status, 0, 'status 0' or diag $err;
    my $sha1 = Digest::SHA->new(1)->addfile($qor, 'b')->hexdigest;
    my $dir = "$base/qor-$user_hex/cache-$sha1";
    ok -d $dir, 'cache-<sha1 of the host>';
    is((stat $dir)[2] & 07777, 0700, 'made with mode 0700');
};

subtest 'the leading entries are dropped from @ARGV when the host is given them' => sub {
    # "-e", the stored text and "--" as the host's first arguments: the
    # interpreter leaves them in @ARGV and Internals::QOR::BOOT drops them.
    my $text = slurp(build_dir() . '/bootstrap.pl');
    my ($status, $out, $err) = run_cmd([$qor, '-e', $text, '--', $echo, 'y'], env => { env_for(scratch_dir()) });
    is $status, 0, 'status 0' or diag $err;
    is_deeply [split /\0/, $out, -1], [$echo, 'perl', 'y'], 'the script runs with the rest';
};

subtest 'exit status: the application\'s, whatever END blocks do to $?' => sub {
    my $base = scratch_dir();
    for my $c (['exit 0;' => 0], ['exit 3;' => 3], ['END { $? = 5 } exit 3;' => 3]) {
        my $script = spew("$work/status.pl", $c->[0]);
        my ($status, undef, $err) = run_cmd([$qor, $script], env => { env_for($base) });
        is $status, $c->[1], $c->[0] or diag $err;
    }
};

subtest 'throw-away mode: the host removes its directory, whatever %ENV says' => sub {
    for my $code ('', 'die "boom\n";', '$ENV{QOR_SPAWNED} = 1; $ENV{QOR_CLEAN} = 0; delete $ENV{QOR_TEMP};') {
        my $base = scratch_dir();
        my $script = spew("$work/clean.pl", $code);
        my ($status, undef, $err) = run_cmd([$qor, $script], env => { env_for($base, QOR_GLOBAL_CLEAN => 1) });
        ok -d "$base/qor-$user_hex", "'$code': the per-user directory was made" or diag $err;
        is_deeply [glob "$base/qor-$user_hex/*"], [], "'$code': no directory left in it";
    }
};

subtest 'started by a launcher (QOR_SPAWNED present), the host removes nothing' => sub {
    my @cases = (
        [undef, '' => 'removed'],
        ['1', '' => 'kept'],
        ['0', '' => 'kept'],
        ['', '' => 'kept'],
        ['1', 'delete $ENV{QOR_SPAWNED};' => 'kept'],
    );
    for my $c (@cases) {
        my ($spawned, $code, $want) = @$c;
        my $base = scratch_dir();
        my $dir = "$base/qor-$user_hex/temp-1";
        File::Path::make_path($dir, { mode => 0700 });
        # The bootstrap's own clean-up follows %ENV; switching it off leaves
        # the decision to the host, whose view %ENV cannot change.
        my $script = spew("$work/spawned.pl", "\$ENV{QOR_CLEAN} = 0; $code");
        my ($status, undef, $err) = run_cmd([$qor, $script], env => { env_for($base,
            QOR_INITIALIZED => 1, QOR_TEMP => $dir, QOR_CLEAN => 1, QOR_SPAWNED => $spawned) });
        my $name = defined $spawned ? "QOR_SPAWNED='$spawned' $code" : 'QOR_SPAWNED absent';
        is $status, 0, "$name: status 0" or diag $err;
        is(-d $dir ? 'kept' : 'removed', $want, "$name: directory $want");
    }
};

# The line of the stored text that calls Internals::QOR::BOOT: errors raised
# there name it.
sub boot_line {
    my @lines = split /\n/, slurp(build_dir() . '/bootstrap.pl');
    my ($n) = grep { $lines[$_ - 1] =~ /Internals::QOR::BOOT\(/ } 1 .. @lines;
    return $n;
}

subtest 'errors of Internals::QOR::BOOT end the compilation' => sub {
    my ($status, $out, $err) = run_cmd([$qor, $echo],
        env => { env_for(scratch_dir(), QOR_GLOBAL_TEMP => '/nonexistent/qor-private') });
    isnt $status, 0, 'uncreatable directory: non-zero status';
    like $err, qr{^\Q$qor\E: creation of private cache subdirectory /nonexistent/qor-private failed \(errno=2\)\nBEGIN failed--compilation aborted}m,
        'its message and the BEGIN failure notice';
    is $out, '', 'the script did not run';

    my $base = scratch_dir();
    mkdir "$base/qor-$user_hex", 0755 or die;
    chmod 0755, "$base/qor-$user_hex";
    # An inherited QOR_TEMP is dropped by the preparation of the environment:
    # with no directory of its own, the host must not remove that one.
    my $inherited = scratch_dir() . '/qor-other/temp-7';
    File::Path::make_path($inherited);
    ($status, $out, $err) = run_cmd([$qor, $echo],
        env => { env_for($base, QOR_TEMP => $inherited, QOR_GLOBAL_CLEAN => 1) });
    isnt $status, 0, 'unsafe per-user directory: non-zero status';
    my $line = boot_line();
    like $err, qr{^private subdirectory \Q$base/qor-$user_hex\E is unsafe .*\nUnable to create cache directory at -e line $line\.\nBEGIN failed}m,
        "the warning, then the error at line $line of -e";
    ok -d $inherited, 'an inherited QOR_TEMP is not removed';
};

subtest 'the host needs only libperl and the C library family' => sub {
    my @needed = `objdump -p '$qor'` =~ /^\s*NEEDED\s+(\S+)/mg;
    ok @needed, 'objdump lists the needed libraries';
    is_deeply [grep { !/^(?:libperl\.so\.[\d.]+|libc\.so\.6|libm\.so\.6)$/ } @needed], [],
        "needed: @needed";
    like scalar(`objdump -p '$qor'`), qr/^\s*RPATH\s+\$ORIGIN$/m, 'run path $ORIGIN';
    my $ldd = `ldd '$qor'`;
    unlike $ldd, qr/libstdc\+\+|libgcc_s/, 'no C++ or GCC runtime library';

    # Beside a copy of the interpreter library, the host takes that copy.
    my $dir = scratch_dir();
    my ($lib) = $ldd =~ /^\s*(libperl\.so\S*) => (\S+)/m;
    system('cp', $qor, (`ldd '$qor'` =~ /^\s*libperl\.so\S* => (\S+)/m), $dir) == 0 or die "cp failed";
    like scalar(`ldd '$dir/qor'`), qr{^\s*\Q$lib\E => \Q$dir/$lib\E }m, 'libperl is found beside the host';
};

done_testing;
