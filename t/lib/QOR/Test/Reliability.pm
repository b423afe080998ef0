package QOR::Test::Reliability;
# Helpers of the reliability tests: runs bounded by a timeout, in a process
# group of their own; listings of a private directory; mirelk's output check.
use strict;
use warnings;
use QOR::Test::Env qw(slurp);
use Exporter 'import';
use Digest::SHA ();
use File::Find ();
use File::Temp ();
use POSIX ();
use Time::HiRes ();

our @EXPORT_OK = qw(start_bounded finish_bounded run_bounded cache_dirs cache_listing
                    differences pid_leftovers mirelk_output_ok slurp);

# Starts the command (an array ref) as the leader of a new process group,
# with its output going to files. Options: env (undef: remove), cwd, stdin.
sub start_bounded {
    my ($cmd, %o) = @_;
    my $io = File::Temp::tempdir('qorrelXXXXXX', TMPDIR => 1, CLEANUP => 1);
    my %h = (out => "$io/stdout", err => "$io/stderr", in => "$io/stdin");
    open my $fh, '>', $h{in} or die "can't write $h{in}: $!\n";
    print {$fh} $o{stdin} // '';
    close $fh or die "can't write $h{in}: $!\n";
    my $pid = fork // die "fork: $!\n";
    if ($pid == 0) {
        POSIX::setpgid(0, 0);
        my $env = $o{env} || {};
        for my $name (keys %$env) {
            if (defined $env->{$name}) { $ENV{$name} = $env->{$name} } else { delete $ENV{$name} }
        }
        chdir $o{cwd} or POSIX::_exit(126) if defined $o{cwd};
        open STDIN, '<', $h{in} or POSIX::_exit(126);
        open STDOUT, '>', $h{out} or POSIX::_exit(126);
        open STDERR, '>', $h{err} or POSIX::_exit(126);
        exec { $cmd->[0] } @$cmd or POSIX::_exit(127);
    }
    POSIX::setpgid($pid, $pid);    # either side may win; both set the same group
    $h{pid} = $pid;
    return \%h;
}

# Waits for a command of start_bounded at most `timeout` seconds (default
# 60); a command still running then is killed with its whole process group.
# Returns a hash: status (exit code, or 128 + N after signal N; undef after
# a timeout), timed_out, out, err.
sub finish_bounded {
    my ($h, %o) = @_;
    my $deadline = Time::HiRes::time() + ($o{timeout} // 60);
    my ($raw, $timed_out);
    while (1) {
        my $got = waitpid $h->{pid}, POSIX::WNOHANG();
        if ($got == $h->{pid}) { $raw = $?; last }
        die "waitpid: $!\n" if $got < 0;
        if (Time::HiRes::time() > $deadline) {
            $timed_out = 1;
            kill 'KILL', -$h->{pid};
            waitpid $h->{pid}, 0;
            last;
        }
        Time::HiRes::sleep(0.01);
    }
    # Whatever the group still holds (a host whose launcher died) goes too.
    kill 'KILL', -$h->{pid};
    my $status = $timed_out ? undef : ($raw & 127) ? 128 + ($raw & 127) : $raw >> 8;
    return { status => $status, timed_out => $timed_out, signal => $timed_out ? 0 : $raw & 127,
             out => slurp($h->{out}), err => slurp($h->{err}) };
}

sub run_bounded {
    my ($cmd, %o) = @_;
    my $timeout = delete $o{timeout};
    return finish_bounded(start_bounded($cmd, %o), timeout => $timeout);
}

# The cache directories under a base directory.
sub cache_dirs {
    my ($base) = @_;
    return sort glob "$base/qor-*/cache-*";
}

# Every entry below dir: relative path => "dir", "link", or "<size>:<sha1>"
# for a plain file.
sub cache_listing {
    my ($dir) = @_;
    my %list;
    File::Find::find({ no_chdir => 1, wanted => sub {
        return if $_ eq $dir;
        my $rel = substr($_, length($dir) + 1);
        if (-l $_) { $list{$rel} = 'link' }
        elsif (-d _) { $list{$rel} = 'dir' }
        else { $list{$rel} = (-s _) . ':' . Digest::SHA->new(1)->addfile($_, 'b')->hexdigest }
    } }, $dir);
    return \%list;
}

# What differs between a listing and the reference: a list of lines.
sub differences {
    my ($got, $want) = @_;
    my @diff;
    for my $path (sort keys %$want) {
        push @diff, "missing $path" unless exists $got->{$path};
        push @diff, "changed $path" if exists $got->{$path} && $got->{$path} ne $want->{$path};
    }
    push @diff, map { "extra $_" } grep { !exists $want->{$_} } sort keys %$got;
    return @diff;
}

# Names in a listing made of a name of the reference listing (default: the
# listing itself), "." and a number: write-then-rename files that were never
# renamed.
sub pid_leftovers {
    my ($listing, $reference) = @_;
    $reference ||= $listing;
    return grep { my $final = $_; $final =~ s{\.\d+\z}{} && exists $reference->{$final} } sort keys %$listing;
}

# Whether a file holds mirelk's practice text of at least `kb` kB: lines of
# twelve or more items, each ended by a line feed.
sub mirelk_output_ok {
    my ($path, $kb) = @_;
    my $text = slurp($path);
    return 0 unless length $text >= $kb * 1000 && $text =~ /\n\z/;
    for my $line (split /\n/, $text) {
        my @items = split ' ', $line;
        return 0 if @items < 12;
    }
    return 1;
}

1;
