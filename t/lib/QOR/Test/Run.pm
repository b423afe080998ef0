package QOR::Test::Run;
use strict;
use warnings;
use Exporter 'import';
use File::Temp ();
use QOR::Test::Env qw(slurp spew);

our @EXPORT_OK = qw(run_cmd start_cmd finish_cmd);

# Starts the command (an array ref) in the background with its output going
# to files. Options as for run_cmd. Returns a handle for finish_cmd.
sub start_cmd {
    my ($cmd, %opts) = @_;
    my $scratch = File::Temp::tempdir('qorrunXXXXXX', TMPDIR => 1, CLEANUP => 1);
    my %h = (out => "$scratch/stdout", err => "$scratch/stderr", in => "$scratch/stdin");
    spew($h{in}, defined $opts{stdin} ? $opts{stdin} : '');
    my $pid = fork;
    die "fork: $!\n" unless defined $pid;
    if ($pid == 0) {
        my $env = $opts{env} || {};
        for my $name (keys %$env) {
            if (defined $env->{$name}) { $ENV{$name} = $env->{$name} }
            else { delete $ENV{$name} }
        }
        chdir $opts{cwd} or die "can't change to $opts{cwd}: $!\n" if defined $opts{cwd};
        open STDIN, '<', $h{in} or die "can't read $h{in}: $!\n";
        open STDOUT, '>', $h{out} or die "can't write $h{out}: $!\n";
        open STDERR, '>', $h{err} or die "can't write $h{err}: $!\n";
        require POSIX;
        exec { $cmd->[0] } @$cmd or do {
            print STDERR "can't run $cmd->[0]: $!\n";
            POSIX::_exit(127);
        };
    }
    $h{pid} = $pid;
    return \%h;
}

# Waits for a command from start_cmd; returns (status, stdout, stderr). The
# status is the exit code, or 128 + N when signal N killed the command.
sub finish_cmd {
    my ($h) = @_;
    waitpid $h->{pid}, 0;
    my $raw = $?;
    my $status = $raw & 127 ? 128 + ($raw & 127) : $raw >> 8;
    return ($status, slurp($h->{out}), slurp($h->{err}));
}

# Runs the command and returns (status, stdout, stderr). Options:
#   env   => { NAME => value, ... }  set (undef: remove) for the command
#   stdin => text                    its standard input (else empty)
#   cwd   => directory               where it starts
sub run_cmd {
    my ($cmd, %opts) = @_;
    return finish_cmd(start_cmd($cmd, %opts));
}

1;
