package QOR::Test::NoPerl;
use strict;
use warnings;
use QOR::Test::Env qw(slurp spew);
use Exporter 'import';
use File::Temp ();

our @EXPORT_OK = qw(run_without_perl perl_paths);

# Everything of the machine's Perl: its libraries, configuration, programs
# and the interpreter library. What exists of these is hidden.
my @PERL_DIRS = (
    '/usr/share/perl', '/usr/share/perl5', '/etc/perl',
    glob('/usr/lib/x86_64-linux-gnu/perl*'),
    glob('/usr/local/lib/x86_64-linux-gnu/perl*'),
    '/usr/local/share/perl', '/usr/local/lib/site_perl',
);
my @PERL_FILES = (glob('/usr/bin/perl*'), glob('/usr/lib/x86_64-linux-gnu/libperl.so*'),
                  glob('/usr/local/bin/perl*'));

# The directories and files that run_without_perl hides: two array refs.
sub perl_paths {
    my @dirs = grep { -d $_ && !-l $_ } @PERL_DIRS;
    my @files = grep { -e $_ && !-d $_ } @PERL_FILES;
    return (\@dirs, \@files);
}

sub _shell_quote {
    my ($s) = @_;
    $s =~ s/'/'\\''/g;
    return "'$s'";
}

# The script run in the new mount namespace: covers every Perl directory
# with an empty tmpfs and every Perl file with /dev/null, marks that this
# worked, and then replaces itself with the command.
sub _hiding_script {
    my ($dirs, $files) = @_;
    my @lines = ('set -e', 'marker=$1; shift');
    push @lines, 'mount --make-rprivate /';
    push @lines, map { 'mount -t tmpfs -o size=64k,mode=0755 qor-no-perl ' . _shell_quote($_) } @$dirs;
    push @lines, map { 'mount --bind /dev/null ' . _shell_quote($_) } @$files;
    push @lines, ': > "$marker"', 'exec "$@"';
    return join "\n", @lines;
}

# Runs the command (an array ref) in a private mount namespace where no
# Perl of the machine can be found, and returns (exit status, stdout,
# stderr). The status is the exit code, or 128 + N for a command killed by
# signal N. Options:
#   env   => { NAME => value, ... }  set (undef: remove) for the command
#   stdin => text                    the command's standard input (else empty)
#   cwd   => directory               where the command starts
# Dies when the namespace cannot be made (unshare not permitted, a mount
# refused): a test that needs it must fail, not pass without it.
sub run_without_perl {
    my ($cmd, %opts) = @_;
    die "run_without_perl: the command must be a non-empty array ref\n"
        unless ref $cmd eq 'ARRAY' && @$cmd;
    my $scratch = File::Temp::tempdir('qornoperlXXXXXX', TMPDIR => 1, CLEANUP => 1);
    my ($in, $out, $err, $marker) = map { "$scratch/$_" } qw(stdin stdout stderr ready);
    spew($in, defined $opts{stdin} ? $opts{stdin} : '');

    my $pid = fork;
    die "run_without_perl: fork: $!\n" unless defined $pid;
    if ($pid == 0) {
        _child($cmd, \%opts, $in, $out, $err, $marker);
    }
    waitpid $pid, 0;
    my $raw = $?;
    my $stderr = slurp($err);
    die "run_without_perl: could not hide Perl in a mount namespace: $stderr\n" unless -e $marker;
    my $status = $raw & 127 ? 128 + ($raw & 127) : $raw >> 8;
    return ($status, slurp($out), $stderr);
}

sub _child {
    my ($cmd, $opts, $in, $out, $err, $marker) = @_;
    my $env = $opts->{env} || {};
    for my $name (keys %$env) {
        if (defined $env->{$name}) { $ENV{$name} = $env->{$name} }
        else { delete $ENV{$name} }
    }
    if (defined $opts->{cwd}) {
        chdir $opts->{cwd} or _child_fail("can't change to $opts->{cwd}: $!");
    }
    open STDIN, '<', $in or _child_fail("can't read $in: $!");
    open STDOUT, '>', $out or _child_fail("can't write $out: $!");
    open STDERR, '>', $err or _child_fail("can't write $err: $!");
    my $script = _hiding_script(perl_paths());
    exec 'unshare', '--mount', '--', '/bin/sh', '-c', $script, 'sh', $marker, @$cmd
        or _child_fail("can't run unshare: $!");
}

sub _child_fail {
    my ($msg) = @_;
    print STDERR "$msg\n";
    require POSIX;
    POSIX::_exit(127);
}

1;
