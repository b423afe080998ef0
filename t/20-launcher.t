# The launcher qorl end to end: arguments and status, the cache directory,
# throw-away and given directories, signals, and its failures.
use strict;
use warnings;
use Test::More;
use Config;
use Digest::SHA ();
use File::Copy ();
use QOR::Test::Env qw(built scratch_dir spew);
use QOR::Test::Run qw(run_cmd start_cmd finish_cmd);

my $qorl = built('qorl');
my $libperl = $Config{libperl};
my $user_hex = unpack 'H*', 'tester';

# The environment of one run: its own base directory, a fixed user name and
# none of the caller's QOR_GLOBAL_* settings.
sub env_for {
    my ($base, %more) = @_;
    return (QOR_TMPDIR => $base, USER => 'tester', map({ ("QOR_GLOBAL_$_" => undef) } qw(TEMP TMPDIR CLEAN DEBUG)),
            %more);
}

sub sha1_of {
    my ($path) = @_;
    return Digest::SHA->new(1)->addfile($path, 'b')->hexdigest;
}

sub system_libperl {
    my ($path) = grep { -f } map { "$_/$libperl" } "$Config{archlibexp}/CORE", split ' ', $Config{libpth};
    return $path;
}

sub file_id {
    my ($path) = @_;
    my @st = stat $path or return 'missing';
    return "$st[1]:$st[7]:$st[9]";
}

my $work = scratch_dir();
my $echo = spew("$work/echo.pl", 'print join("\0", $0, @ARGV);');

subtest 'the script sees exactly the arguments given' => sub {
    my $base = scratch_dir();
    my @args = ('', 'two words', 'say "hi"', 'back\\slash', 'trailing\\', "line\nfeed",
                '-Mstrict', '-e', '--', "tab\there", '\\\\\\"');
    my ($status, $out, $err) = run_cmd([$qorl, $echo, @args], env => { env_for($base) });
    is $status, 0, 'status 0' or diag $err;
    is_deeply [split /\0/, $out, -1], [$echo, @args], '$0 is the script, @ARGV unchanged';
};

subtest "the script's exit status is the launcher's" => sub {
    my $base = scratch_dir();
    for my $c (['exit 0;' => 0], ['exit 3;' => 3], ['exit 254;' => 254]) {
        my $script = spew("$work/status.pl", $c->[0]);
        my ($status, undef, $err) = run_cmd([$qorl, $script], env => { env_for($base) });
        is $status, $c->[1], $c->[0] or diag $err;
    }
    my $script = spew("$work/die.pl", 'die "it broke\n";');
    my ($status, undef, $err) = run_cmd([$qorl, $script], env => { env_for($base) });
    isnt $status, 0, 'a die fails';
    like $err, qr/^it broke$/m, 'and its message reaches standard error';
};

subtest 'no arguments: the usage text' => sub {
    my ($status, $out, $err) = run_cmd([$qorl], env => { env_for(scratch_dir()) });
    isnt $status, 0, 'non-zero status';
    like $err, qr/^Usage: \Q$qorl\E \[ -Alib\.qor \] \[ -Idir \] \[ -Mmodule \] \[ src\.qor \] \[ program\.pl \]\n\Q$qorl\E \[ -B\|-b \] \[-Ooutfile\] src\.qor\n/,
        'two usage lines';
};

subtest 'the cache directory is filled once' => sub {
    my $base = scratch_dir();
    my $sha1 = sha1_of($qorl);
    my $cache = "$base/qor-$user_hex/cache-$sha1";
    my ($status, undef, $err) = run_cmd([$qorl, $echo], env => { env_for($base) });
    is $status, 0, 'first run' or diag $err;
    is_deeply [sort map { s{.*/}{}r } glob "$cache/*"], [sort $libperl, 'qorl'],
        'the host under the launcher\'s name and the interpreter library';
    is -s "$cache/qorl", -s built('qor'), 'the host is complete';
    is sha1_of("$cache/$libperl"), sha1_of(system_libperl()), 'the library is the system\'s';
    is((stat "$base/qor-$user_hex")[2] & 07777, 0700, 'per-user directory 0700');
    is((stat $cache)[2] & 07777, 0700, 'cache directory 0700');

    my %before = map { ($_ => file_id($_)) } "$cache/qorl", "$cache/$libperl";
    sleep 1;    # so that a rewrite would show in the modification time
    ($status) = run_cmd([$qorl, $echo], env => { env_for($base) });
    is $status, 0, 'second run';
    is_deeply { map { ($_ => file_id($_)) } keys %before }, \%before, 'writes nothing';

    unlink "$cache/$libperl" or die "can't remove the library: $!";
    ($status) = run_cmd([$qorl, $echo], env => { env_for($base) });
    is $status, 0, 'run after the library was deleted';
    ok -s "$cache/$libperl", 'the library is written again';
    is file_id("$cache/qorl"), $before{"$cache/qorl"}, 'and only it';

    my $renamed = "$work/mirelk";
    File::Copy::copy($qorl, $renamed) && chmod 0755, $renamed or die "can't copy qorl: $!";
    ($status, undef, $err) = run_cmd([$renamed, $echo], env => { env_for($base) });
    is $status, 0, 'a renamed launcher runs' or diag $err;
    ok -s "$cache/mirelk", 'its host is written under its own name';
};

# Runs a script that prints QOR_TEMP and QOR_CLEAN as the application sees
# them; returns (status, temp, clean, stderr).
sub run_reporting {
    my ($base, $code, %env) = @_;
    my $script = spew("$work/report.pl",
        'print "$ENV{QOR_TEMP}\n", defined $ENV{QOR_CLEAN} ? $ENV{QOR_CLEAN} : "<unset>", "\n";' . $code);
    my ($status, $out, $err) = run_cmd([$qorl, $script], env => { env_for($base, %env) });
    my ($temp, $clean) = split /\n/, $out;
    return ($status, $temp, $clean, $err);
}

subtest 'QOR_GLOBAL_CLEAN: a throw-away directory, removed after the run' => sub {
    my $base = scratch_dir();
    for my $c (['' => 0], ['die "gone\n";' => undef]) {
        my ($status, $temp, $clean, $err) = run_reporting($base, $c->[0], QOR_GLOBAL_CLEAN => 1);
        is $status, $c->[1], "status after '$c->[0]'" if defined $c->[1];
        like $temp, qr{^\Q$base/qor-$user_hex\E/temp-\d+$}, 'a temp-<pid> directory' or diag $err;
        is $clean, 1, 'QOR_CLEAN is 1';
        ok !-e $temp, 'removed after the run';
    }
    ok -d "$base/qor-$user_hex", 'the per-user directory stays';
};

subtest 'SIGTERM reaches the application and the directory still goes' => sub {
    my $base = scratch_dir();
    my $ready = "$work/ready";
    unlink $ready;
    my $script = spew("$work/wait.pl", <<"EOS");
open my \$fh, '>', '$ready.tmp' or die; print \$fh \$ENV{QOR_TEMP}; close \$fh;
rename '$ready.tmp', '$ready' or die;
sleep 1 while 1;
EOS
    my $h = start_cmd([$qorl, $script], env => { env_for($base, QOR_GLOBAL_CLEAN => 1) });
    for (1 .. 600) { last if -e $ready; select undef, undef, undef, 0.05 }
    ok -e $ready, 'the application started' or return;
    kill 'TERM', $h->{pid};
    my ($status) = finish_cmd($h);
    is $status, 128 + 15, 'killed by SIGTERM: 143';
    my $temp = do { open my $fh, '<', $ready or die; local $/; <$fh> };
    like $temp, qr{/temp-\d+$}, 'the application ran in a temp directory';
    ok !-e $temp, 'which is gone';
};

subtest 'QOR_GLOBAL_TEMP is used as given and never removed' => sub {
    my $base = scratch_dir();
    my $given = scratch_dir();
    my ($status, $temp, $clean, $err) = run_reporting($base, '', QOR_GLOBAL_TEMP => $given, QOR_GLOBAL_CLEAN => 1);
    is $status, 0, 'status 0' or diag $err;
    is $temp, $given, 'QOR_TEMP is the given directory';
    is $clean, '<unset>', 'QOR_CLEAN stays unset';
    ok -d $given && -s "$given/qorl" && -s "$given/$libperl", 'host and library written into it';
    ok !-e "$base/qor-$user_hex", 'no per-user directory';
};

subtest 'an unsafe per-user directory stops the launcher' => sub {
    my @cases = (
        ['mode 0755' => sub { mkdir $_[0], 0755 or die; chmod 0755, $_[0] }],
        ['a symbolic link' => sub { my $t = scratch_dir(); chmod 0700, $t; symlink $t, $_[0] or die }],
        ['owned by another user' => sub { mkdir $_[0], 0700 or die; chown 65534, 65534, $_[0] or die }],
    );
    for my $c (@cases) {
        my $base = scratch_dir();
        my $user_dir = "$base/qor-$user_hex";
        $c->[1]->($user_dir);
        my ($status, $out, $err) = run_cmd([$qorl, $echo], env => { env_for($base) });
        is $status, 255, "$c->[0]: status 255";
        is $err, "private subdirectory $user_dir is unsafe (please remove it and retry your operation)\n",
            "$c->[0]: one message";
        is $out, '', "$c->[0]: the application did not run";
    }
};

# Runs the launcher as the user nobody, so that permissions apply.
sub run_as_nobody {
    my ($cmd, %env) = @_;
    return run_cmd(['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups', '--', @$cmd],
                   env => { env_for(scratch_dir(), %env) });
}

subtest 'directories the launcher cannot write' => sub {
    my $ro = scratch_dir();
    chmod 0555, $ro or die;
    chmod 0755, $work or die;
    my ($status, $out, $err) = run_as_nobody([$qorl, $echo], QOR_GLOBAL_TEMP => "$ro/private");
    is $status, 255, 'uncreatable private directory: status 255';
    is $err, "$qorl: creation of private cache subdirectory $ro/private failed (errno= 13)\n", 'one message';

    ($status, $out, $err) = run_as_nobody([$qorl, $echo], QOR_GLOBAL_TEMP => $ro);
    is $status, 255, 'unwritable private directory: status 255';
    is $err, "$qorl: extraction of $ro/qorl (custom Perl interpreter) failed (errno=13)\n", 'one message';
    is_deeply [glob "$ro/*"], [], 'nothing written';
};

subtest 'a host that cannot be started' => sub {
    # A file of the host's size is taken as the host; this one may not be run.
    my $given = scratch_dir();
    File::Copy::copy(built('qor'), "$given/qorl") or die "can't copy the host: $!";
    chmod 0644, "$given/qorl" or die;
    my ($status, $out, $err) = run_cmd([$qorl, $echo], env => { env_for(scratch_dir(), QOR_GLOBAL_TEMP => $given) });
    is $status, 255, 'status 255';
    is $err, "$qorl: can't run $given/qorl: Permission denied\n", 'one line naming the host and the error';
};

subtest 'a full disk' => sub {
    my $mnt = scratch_dir();
    my $listing = "$work/listing";
    # A 1 MB tmpfs holds the host but not the interpreter library.
    my ($status, $out, $err) = run_cmd(
        ['unshare', '--mount', '--', 'sh', '-c',
         'mount --make-rprivate / && mount -t tmpfs -o size=1m qor-full "$1" || exit 99; shift; '
         . '"$@"; rc=$?; find "$QOR_TMPDIR" -type f -printf "%P %s\n" > "$LISTING"; exit $rc',
         'sh', $mnt, $qorl, $echo],
        env => { env_for($mnt, LISTING => $listing) });
    isnt $status, 99, 'tmpfs mounted' or return;
    is $status, 255, 'status 255';
    like $err, qr{^\Q$qorl\E: extraction of \Q$mnt\E/qor-$user_hex/cache-[0-9a-f]{40}/\Q$libperl\E failed \(errno=28\)\n\z},
        'one message naming the library and ENOSPC';
    my %sizes = map { split / / } split /\n/, do { open my $fh, '<', $listing or die; local $/; <$fh> };
    my ($host) = grep { m{/qorl\z} } keys %sizes;
    is $sizes{$host}, -s built('qor'), 'the host is complete';
    is_deeply [grep { /\Q$libperl\E/ } keys %sizes], [], 'no partial library under any name';
};

done_testing;
