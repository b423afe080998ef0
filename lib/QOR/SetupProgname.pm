package QOR::SetupProgname;
use strict;
use warnings;
use Config ();

our $VERSION = '1.002';

# The program path; set_progname recomputes it.
our $Progname = _first_line($ENV{QOR_PROGNAME});
$Progname = $0 unless defined $Progname;

# The first non-empty line of a text, or nothing.
sub _first_line {
    my ($text) = @_;
    return unless defined $text;
    my ($line) = grep { length } split /\r?\n/, $text;
    return $line;
}

sub _is_windows { return $^O =~ /^MSWin/ }

sub _exe_suffix { return defined $Config::Config{_exe} ? $Config::Config{_exe} : '' }

sub _path_sep { return _is_windows() ? ';' : ':' }

sub _has_dir_part {
    my ($path) = @_;
    return _is_windows() ? $path =~ m{[\\/]} : $path =~ m{/};
}

sub _nonempty_file {
    my ($path) = @_;
    return -f $path && -s _;
}

# Sets $Progname to the program file: QOR_PROGNAME (or $0), completed with the
# executable suffix, or found along PATH when it is a bare name.
sub set_progname {
    my $line = _first_line($ENV{QOR_PROGNAME});
    $Progname = $line if defined $line;
    $Progname = $0 unless defined $Progname;

    my $exe = _exe_suffix();
    if (_has_dir_part($Progname) || !defined $line) {
        if (open my $fh, '<', $Progname) {
            return if -s $fh;
        }
        if (length $exe && _nonempty_file($Progname . $exe)) {
            $Progname .= $exe;
            return;
        }
    }

    my $temp = $ENV{QOR_TEMP};
    my $delim = _is_windows() ? '\\' : '/';
    for my $dir (split /\Q${\ _path_sep()}\E/, defined $ENV{PATH} ? $ENV{PATH} : '') {
        next if defined $temp && $dir eq $temp;
        $dir =~ s{[\\/]\z}{};
        for my $candidate ("$dir$delim$Progname$exe", "$dir$delim$Progname") {
            if (_nonempty_file($candidate)) {
                $Progname = $candidate;
                return;
            }
        }
    }
    return;
}

1;
