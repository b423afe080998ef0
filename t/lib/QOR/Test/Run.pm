package QOR::Test::Run;
# Runs a command without a shell and returns what it did.
use strict;
use warnings;
use Exporter 'import';
use File::Temp ();

our @EXPORT_OK = qw(run_cmd);

# run_cmd(\%opt, @cmd): runs @cmd with standard input from /dev/null and
# returns { status => exit code (128 + N for signal N), out =>, err => }.
# %opt: env => { NAME => value or undef to delete }, dir => working directory.
sub run_cmd {
    my ($opt, @cmd) = @_;
    my $out = File::Temp->new;
    my $err = File::Temp->new;
    my $pid = fork;
    die "can't fork: $!" unless defined $pid;
    if (!$pid) {
        for my $name (keys %{ $opt->{env} || {} }) {
            my $value = $opt->{env}{$name};
            defined $value ? ($ENV{$name} = $value) : delete $ENV{$name};
        }
        if (defined $opt->{dir}) {
            chdir $opt->{dir} or die "can't chdir to $opt->{dir}: $!";
        }
        open STDIN, '<', '/dev/null' or die "can't read /dev/null: $!";
        open STDOUT, '>', $out->filename or die "can't write $out: $!";
        open STDERR, '>', $err->filename or die "can't write $err: $!";
        exec { $cmd[0] } @cmd or die "can't run $cmd[0]: $!";
    }
    waitpid $pid, 0;
    my $status = $? & 127 ? 128 + ($? & 127) : $? >> 8;
    return { status => $status, out => _slurp($out->filename), err => _slurp($err->filename) };
}

sub _slurp {
    my ($file) = @_;
    open my $fh, '<:raw', $file or die "can't read $file: $!";
    local $/;
    my $text = <$fh>;
    return $text // '';
}

1;
