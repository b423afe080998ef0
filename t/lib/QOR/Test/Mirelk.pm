package QOR::Test::Mirelk;
# Helpers for the tests of script/mirelk.pl: load it as a library, or run it
# as a program in a directory of its own.
use strict;
use warnings;
use Exporter 'import';
use File::Spec;
use File::Temp ();
use POSIX ();
use QOR::Test::Env qw(source_dir);

our @EXPORT_OK = qw(mirelk_script load_mirelk run_mirelk);

sub mirelk_script {
    return File::Spec->catfile(source_dir(), 'script', 'mirelk.pl');
}

# Compiles the script into package main without running it, so that tests
# call its routines.
sub load_mirelk {
    $main::library_only = 1;
    require(mirelk_script());
    return;
}

# Runs the script (or, with `code`, a perl -e program that gets the script's
# path in MIRELK_SCRIPT) in directory `dir` with arguments `args`, standard
# input `stdin`, and the command words `wrap` in front if given. Returns a
# hash of status, stdout and stderr. A run that takes more than a minute is
# killed and its status is "timeout".
sub run_mirelk {
    my (%o) = @_;
    my $io = File::Temp::tempdir('mirelkioXXXXXX', TMPDIR => 1, CLEANUP => 1);
    my %file = map { $_ => File::Spec->catfile($io, $_) } qw(stdin stdout stderr);
    open my $in, '>', $file{stdin} or die "can't write $file{stdin}: $!";
    print {$in} $o{stdin} // '';
    close $in or die "can't write $file{stdin}: $!";
    my @command = defined $o{code} ? ($^X, '-e', $o{code}, '--') : ($^X, mirelk_script());
    push @command, @{ $o{args} || [] };
    unshift @command, @{ $o{wrap} } if $o{wrap};

    my $pid = fork // die "can't fork: $!";
    if ($pid == 0) {
        $ENV{MIRELK_SCRIPT} = mirelk_script();
        chdir $o{dir} or POSIX::_exit(126);
        open STDIN,  '<', $file{stdin}  or POSIX::_exit(126);
        open STDOUT, '>', $file{stdout} or POSIX::_exit(126);
        open STDERR, '>', $file{stderr} or POSIX::_exit(126);
        exec @command or POSIX::_exit(127);
    }
    my $status = eval {
        local $SIG{ALRM} = sub { die "timeout\n" };
        alarm 60;
        waitpid $pid, 0;
        alarm 0;
        $?;
    };
    if (!defined $status) {
        kill 'KILL', $pid;
        waitpid $pid, 0;
        $status = 'timeout';
    }
    my %result = (status => $status);
    for my $name (qw(stdout stderr)) {
        open my $fh, '<', $file{$name} or die "can't read $file{$name}: $!";
        $result{$name} = do { local $/; <$fh> };
    }
    return \%result;
}

1;
