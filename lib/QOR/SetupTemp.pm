package QOR::SetupTemp;
use strict;
use warnings;
use QOR::SetupProgname ();

our $VERSION = '1.002';

# The private directory, copied from QOR_TEMP.
our $QORTemp;
# The canary file that QOR writes beside the extracted tree, and how far back
# it is dated so that any cleaner that goes by age removes it first.
our $Canary = '_CANARY_.txt';
our $CanaryDateBack = 24 * 60 * 60;

sub _is_windows { return $^O =~ /^MSWin/ }

# Makes sure QOR_TEMP names the private directory and copies it to $QORTemp.
# May set QOR_CLEAN when a throw-away directory is chosen.
sub set_qor_temp_env {
    QOR::SetupProgname::set_progname() unless defined $QOR::SetupProgname::Progname;

    my $given = QOR::SetupProgname::_first_line($ENV{QOR_TEMP});
    if (defined $given) {
        $QORTemp = $given;
        return;
    }

    my $base = _get_qor_user_tempdir();
    defined $base or die "unable to create cache directory\n";

    my $progname = $QOR::SetupProgname::Progname;
    my $mtime = defined $progname ? (stat $progname)[9] : undef;
    my $leaf;
    if (!$ENV{QOR_CLEAN} && $mtime) {
        my $digest = _file_digest($progname);
        $leaf = 'cache-' . (defined $digest ? $digest : $mtime);
    } else {
        $ENV{QOR_CLEAN} = 1;
        $leaf = "temp-$$";
    }
    my $dir = "$base/$leaf";
    $ENV{QOR_TEMP} = $dir;
    mkdir $dir, 0700;    # a failure shows in the first write into it
    $QORTemp = QOR::SetupProgname::_first_line($ENV{QOR_TEMP});
    return;
}

# The SHA-1 of a file in lower-case hex, or nothing when no digest can be made.
sub _file_digest {
    my ($path) = @_;
    my $sha = eval { require Digest::SHA; Digest::SHA->new(1) } or return;
    open my $fh, '<:raw', $path or return;
    eval { $sha->addfile($fh); 1 } or return;
    return $sha->hexdigest;
}

# The per-user directory below the first usable base directory, or nothing.
sub _get_qor_user_tempdir {
    my $user = _find_username();
    my @candidates = map { $ENV{$_} } qw(QOR_TMPDIR TMPDIR TEMPDIR TEMP TMP);
    push @candidates, 'C:\\TEMP' if _is_windows();
    push @candidates, '/tmp', '.';

    for my $base (@candidates) {
        next unless defined $base && -d $base && -w $base;
        my $path = "$base/qor-" . unpack('H*', $user);
        if (!-d $path && !mkdir $path, 0700) {
            warn "creation of private subdirectory $path failed (errno=$!)\n";
            return;
        }
        return $path if _is_windows();
        return _is_safe_private_dir($path) ? $path : ();
    }
    return;
}

# A per-user directory must be a real directory owned by the real user with
# no access for anybody else; a symbolic link is not followed.
sub _is_safe_private_dir {
    my ($path) = @_;
    my @st = lstat $path;
    unless (@st) {
        warn "stat of private subdirectory $path failed (errno=$!)\n";
        return 0;
    }
    require Fcntl;
    unless (Fcntl::S_ISDIR($st[2]) && $st[4] == $< && ($st[2] & 07777) == 0700) {
        warn "private subdirectory $path is unsafe (please remove it and retry your operation)\n";
        return 0;
    }
    return 1;
}

# The login name of the running user.
sub _find_username {
    if (_is_windows() && defined &Win32::LoginName) {
        my $name = Win32::LoginName();
        return $name if defined $name && length $name;
    }
    my $name = eval { (getpwuid $>)[0] };
    return $name if defined $name && length $name;
    for my $var (qw(USERNAME USER)) {
        return $ENV{$var} if defined $ENV{$var} && length $ENV{$var};
    }
    return 'SYSTEM';
}

1;
