package QOR;
use strict;
use warnings;
use Config ();
use Errno ();
use Fcntl qw(O_RDWR O_WRONLY O_CREAT O_EXCL O_NOFOLLOW LOCK_EX);
use QOR::SetupProgname ();
use QOR::SetupTemp ();

our $VERSION = '1.015';

# Archives searched by find_qor and by find_qor_last (the fallbacks).
our (@QOR_INC, @QOR_INC_LAST);
# Archive name -> module path -> 1: which module came from which archive.
our %QOR_INC;
# Every opened archive, in opening order, and by the name it was opened under.
# The bootstrap registers the program's own zip here before import runs.
our (@LibCache, %LibCache);
# Archive object (text form) -> member name -> member.
our %FileCache;
# Archive name -> directory its tree was extracted into.
our %ArchivesExtracted;
our ($LastAccessedQOR, $LastTempFile);
our (@RepositoryObjects, @PriorityRepositoryObjects, @UpgradeRepositoryObjects);
our ($__import, $__unqor);

my $version = $Config::Config{version};
my $archname = $Config::Config{archname};
my $progname = (defined $ENV{QOR_PROGNAME} && length $ENV{QOR_PROGNAME}) ? $ENV{QOR_PROGNAME} : $0;
our $NoShlibUnpack = 0;    # set while an option hash says no_shlib_unpack
my %anonymous_files;    # unique temporary file -> the process that made it, removed at its exit
my $load_pid = $$;

my $CANARY_TEXT = "This file is used as \"canary in the coal mine\" to detect when \n"
    . "files in QOR's cache area are being removed by some clean up \n"
    . "mechanism (probably based on file modification times).\n";

if (eval { require prefork; 1 }) {
    prefork::prefork($_)
        for qw(Archive::Zip File::Glob File::Spec File::Temp Fcntl LWP::Simple QOR::Heavy);
}

# A child forked by the program leaves the files and the directory of its parent alone.
END {
    unlink grep { $anonymous_files{$_} == $$ } keys %anonymous_files;
    if ($$ == $load_pid && $ENV{QOR_CLEAN} && defined $ENV{QOR_TEMP} && -d $ENV{QOR_TEMP}) {
        local $!;
        rmdir $ENV{QOR_TEMP};    # only an empty directory goes; the bootstrap removes the rest
    }
}

sub import {
    my ($class, @args) = @_;
    QOR::SetupProgname::set_progname();
    QOR::SetupTemp::set_qor_temp_env();

    $progname = $ENV{QOR_PROGNAME};
    $ENV{QOR_PROGNAME} = $progname = $0 unless defined $progname && length $progname;

    unshift @INC, \&find_qor unless _in_inc(\&find_qor);
    push @INC, \&find_qor_last unless _in_inc(\&find_qor_last);

    for my $arg (@args) {
        if (ref $arg eq 'HASH') {
            _import_options($arg);
        } elsif (!ref $arg && $arg =~ /[?*{}\[\]]/) {
            require File::Glob;
            push @QOR_INC, unqor($_, undef, undef, 1) for File::Glob::bsd_glob($arg);
        } else {
            push @QOR_INC, unqor($arg, undef, undef, 1);
        }
    }

    # A use QOR inside a program that import started only adds its archives.
    return if $QOR::__import;
    local $QOR::__import = 1;

    require QOR::Heavy;
    QOR::Heavy::_init_dynaloader();

    unqor($progname) or return;    # not an archive: the caller runs the file
    push @QOR_INC, unqor($progname, undef, undef, 1);
    # recorded on every run: _extract_inc records it only when it extracts
    my $inc = _extract_inc($progname);
    $ArchivesExtracted{$progname} = $inc if $LibCache{$progname};
    _run_member(_entry_member($LibCache{$progname}));
}

sub _in_inc {
    my ($hook) = @_;
    return grep { ref $_ eq 'CODE' && $_ == $hook } @INC;
}

# The script that a program archive runs first: its entry script, else a
# script named like the program, else one named by the first argument.
sub _entry_member {
    my ($zip) = @_;
    my $member = _first_member($zip, 'script/main.pl', 'main.pl');
    if (!$member && length $progname) {
        (my $base = $progname) =~ s{.*[/\\]}{};
        $member = _first_member($zip, "script/$base", "script/$base.pl", $base, "$base.pl");
    }
    if (!$member && @ARGV) {
        my $name = $ARGV[0];
        $member = _first_member($zip, "script/$name", "script/$name.pl", $name, "$name.pl")
            or die qq{QOR.pm: Can't open perl script "$name": No such file or directory\n};
        shift @ARGV;
    }
    $member or die "Usage: $0 script_file_name.\n";
    return $member;
}

sub _import_options {
    my ($opt) = @_;
    if (exists $opt->{repository}) {
        die "Invalid QOR loading options. Cannot have a 'repository' and 'file' option at the same time.\n"
            if exists $opt->{file};
        _need_client('QOR::Repository::Client', 'QOR repositories');
    }
    exists $opt->{file}
        or die "Invalid QOR loading options. Need at least one of 'file' or 'repository' options.\n";
    for my $e (qw(install upgrade)) {
        die "Invalid QOR loading options. Cannot combine 'file' and '$e' options.\n" if exists $opt->{$e};
    }
    my $file = $opt->{file};
    defined $file or die "Cannot load undefined QOR archive\n";

    local $NoShlibUnpack = $opt->{no_shlib_unpack} ? 1 : $NoShlibUnpack;
    my @names = unqor($file, undef, undef, 1);
    push @{ $opt->{fallback} ? \@QOR_INC_LAST : \@QOR_INC }, @names;
    _run_script($opt) if defined $opt->{run};
    return;
}

# Features that need a client module this system does not ship end here.
sub _need_client {
    my ($module, $feature) = @_;
    die "Cannot use $feature: the client module $module is not installed\n"
        unless eval "require $module; 1";
    die "Cannot use $feature: this version of QOR has no support for $module\n";
}

# Runs script S of an archive from its extracted tree: script/S, script/S.pl,
# S, S.pl.
sub _run_script {
    my ($opt) = @_;
    my ($file, $script) = @$opt{qw(file run)};
    my $zip = $LibCache{$file};
    my $inc = _extract_inc(($zip && !(-f $file)) ? $zip : $file);
    my @names = $script =~ m{\Ascript/} ? () : ("script/$script", "script/$script.pl");
    my ($path) = grep { -f $_ } map { "$inc/$_" } @names, $script, "$script.pl";
    defined $path
        or die "Cannot run script '$script' from QOR file '$file'. Script couldn't be found in QOR file.\n";
    $path = "./$path" unless $path =~ m{\A/};
    $ENV{QOR_0} = $path;
    do $path;
    _finish_run($@);
}

sub find_qor {
    my ($self, $file) = @_;
    my $result = _find_qor_internals(\@QOR_INC, $self, $file);
    return defined $result ? $result : ();
}

sub find_qor_last {
    my ($self, $file) = @_;
    my $result = _find_qor_internals(\@QOR_INC_LAST, $self, $file);
    return defined $result ? $result : ();
}

sub _find_qor_internals {
    my ($list, $self, $file, $member_only) = @_;
    return if !defined $file || ref $file || $file eq '';
    for my $name (@$list ? @$list : @INC) {
        my $result = unqor($name, $file, $member_only, 1) or next;
        $QOR_INC{$name}{$file} = 1;
        # A module reports its extracted copy as its location.
        $INC{$file} = $LastTempFile
            if !$member_only && lc($file) =~ /\.pm\z/ && lc($file) !~ /\Atk/;
        return $result;
    }
    return;
}

sub unqor {
    my ($name, $file, $member_only, $allow_other_ext) = @_;
    return unless defined $name;
    my $zip = $LibCache{$name};
    return if $QOR::__unqor;
    local $QOR::__unqor = 1;

    $zip ||= _open_archive($name, $allow_other_ext) or return;
    $LastAccessedQOR = $zip;
    return ($name) unless defined $file;

    my $member = _first_member($zip, "lib/$file", "arch/$file", "$archname/$file",
        "$version/$file", "$version/$archname/$file", $file) or return;
    return $member if $member_only;

    # Inflated only when the copy is not there yet.
    my ($fh, $path) = _tempfile(sub { print { $_[0] } _member_contents($member) },
        sprintf('%08x.pm', $member->crc32));
    $LastTempFile = $path;
    return $fh;
}

# Opens an archive that is not cached yet and registers it; nothing when the
# name is no readable zip.
sub _open_archive {
    my ($name, $allow_other_ext) = @_;
    my ($fh, $file);
    if (ref $name eq 'SCALAR') {
        ($fh, $file) = _tempfile(sub { print { $_[0] } ${$name} });
    } elsif (ref $name) {
        return;
    } else {
        $file = $name =~ m{\A\w+://} ? _fetch_url($name) : $name;
        unless (-f $file && ($allow_other_ext || $file =~ /\.qor\z/i)) {
            $file .= '.qor';
            return unless -f $file;
        }
        open $fh, '<:raw', $file or return;
    }

    my $zip = _zip_from_handle($fh, $file) or return;
    push @LibCache, $zip;
    $LibCache{$name} = $zip;
    unless ($NoShlibUnpack) {
        _unpack_shlibs($zip);
        _extend_library_paths();
    }
    return $zip;
}

sub _index {
    my ($zip) = @_;
    return $FileCache{"$zip"} ||= do {
        my %index;
        for my $member ($zip->members) {
            $index{ $member->fileName } = $member unless exists $index{ $member->fileName };
        }
        \%index;
    };
}

sub _first_member {
    my ($zip, @names) = @_;
    return unless $zip;
    my $index = _index($zip);
    for my $name (@names) {
        return $index->{$name} if exists $index->{$name};
    }
    return;
}

sub _member_contents {
    my ($member) = @_;
    my ($data, $status) = $member->contents;
    $status == Archive::Zip::AZ_OK()
        or die "Can't read archive member " . $member->fileName . "\n";
    return $data;
}

# Downloads an archive given as a URL into the download directory and
# returns the local copy.
sub _fetch_url {
    my ($url) = @_;
    # Archives are code: only fetched over a checked connection or from a file.
    die "Refusing to fetch QOR archive '$url': only https:// and file:// URLs are accepted\n"
        unless $url =~ m{\A(?:https|file)://}i;
    eval { require LWP::Simple; 1 }
        or die "Cannot load QOR archive '$url': the HTTP client module LWP::Simple is not installed\n";
    (my $local = $url) =~ s/([^A-Za-z0-9_.])/sprintf('%%%02X', ord $1)/ge;
    my $path = _download_dir() . "/$local";
    my $code = LWP::Simple::mirror($url, $path);
    die "Cannot fetch QOR archive '$url': status $code\n"
        unless LWP::Simple::is_success($code) || $code == 304;
    return $path;
}

sub _download_dir {
    my $dir = (defined $ENV{QOR_CACHE} && length $ENV{QOR_CACHE}) ? $ENV{QOR_CACHE} : '_qor';
    return $dir if -d $dir || mkdir $dir;
    require File::Spec;
    $dir = File::Spec->catdir(File::Spec->tmpdir, 'qor');
    return $dir if -d $dir || mkdir $dir;
    die "Cannot create the download directory $dir: $!\n";
}

# Shared libraries of the archive (shlib/<archname>/...) go into the private
# directory, where the library search variables point.
sub _unpack_shlibs {
    my ($zip) = @_;
    my $dir = _private_dir();
    my $ext = $Config::Config{dlext};
    for my $member ($zip->members) {
        next if $member->isDirectory;
        my $name = $member->fileName;
        next unless $name =~ m{\Ashlib/\Q$archname\E/} && $name =~ m{\.\Q$ext\E(?:\z|\.)};
        (my $base = $name) =~ s{.*/}{};
        my $dest = "$dir/$base";
        next if -e $dest || -l $dest;
        my $temp = "$dest.$$";
        unless (_write_member_file($member, $temp, 0755) && rename $temp, $dest) {
            my $error = "$!";
            unlink $temp;
            die "Can't extract $name: $error\n" unless -e $dest;
        }
    }
    return;
}

sub _extend_library_paths {
    my $dir = _private_dir();
    my $sep = $Config::Config{path_sep};
    for my $var (qw(LD_LIBRARY_PATH LIB_PATH LIBRARY_PATH PATH DYLD_LIBRARY_PATH)) {
        my $value = $ENV{$var};
        if (defined $value && length $value) {
            $ENV{$var} = "$value$sep$dir" unless grep { $_ eq $dir } split /\Q$sep\E/, $value;
        } else {
            $ENV{$var} = $dir;
        }
    }
    return;
}

sub _private_dir {
    QOR::SetupTemp::set_qor_temp_env() unless defined $QOR::SetupTemp::QORTemp;
    return $QOR::SetupTemp::QORTemp;
}

# A handle (read from its start) and the path of a file whose content the
# callback writes. With a name, and QOR_CLEAN false, the file is D/name,
# written once and shared; otherwise it is a new uniquely named file.
sub _tempfile {
    my ($callback, $name) = @_;
    my $dir = _private_dir();
    return _unique_tempfile($callback, $dir) if $ENV{QOR_CLEAN} || !defined $name;

    my $path = "$dir/$name";
    unlink $path if -l $path;    # never read or write through a link
    unless (-r $path) {
        my $temp = "$path.$$";
        my $fh = _create_exclusive($temp, O_WRONLY) or die "can't write $temp: $!\n";
        unless (eval { $callback->($fh); 1 }) {
            my $error = $@;
            close $fh;
            unlink $temp;
            die $error;
        }
        unless (close $fh) {
            my $error = "$!";
            unlink $temp;
            die "can't write $temp: $error\n";
        }
        rename $temp, $path or unlink $temp;    # a lost race leaves the winner's copy
    }
    open my $fh, '<:raw', $path or die "can't read $path: $!\n";
    return ($fh, $path);
}

sub _unique_tempfile {
    my ($callback, $dir) = @_;
    my @chars = ('A' .. 'Z', 'a' .. 'z', '0' .. '9', '_');
    for (1 .. 100) {
        my $path = "$dir/" . join('', map { $chars[rand @chars] } 1 .. 10);
        my $fh = _create_exclusive($path, O_RDWR, 1);
        unless ($fh) {
            next if $!{EEXIST};
            last;
        }
        $anonymous_files{$path} = $$;
        $callback->($fh);
        seek $fh, 0, 0 or die "Cannot create temporary file: $!\n";
        return ($fh, $path);
    }
    die "Cannot create temporary file: $!\n";
}

# A new file opened in byte mode; a leftover of an earlier process with the
# same id is replaced, a symbolic link is never followed.
sub _create_exclusive {
    my ($path, $mode, $keep_existing) = @_;
    unlink $path if !$keep_existing && (-l $path || -e _);
    sysopen(my $fh, $path, $mode | O_CREAT | O_EXCL | O_NOFOLLOW, 0666) or return;
    binmode $fh;
    return $fh;
}

# Writes a member's bytes into a new file and applies a mode. False, with $!
# set, on failure; no partial file is left behind.
sub _write_member_file {
    my ($member, $path, $mode) = @_;
    my $fh = _create_exclusive($path, O_WRONLY) or return 0;
    # The caller reports a failure once, naming the member and the file.
    no warnings 'once';
    local $Archive::Zip::ErrorHandler = sub { };
    my $status = $member->extractToFileHandle($fh);
    my $closed = close $fh;
    if ($status != Archive::Zip::AZ_OK() || !$closed) {
        my $errno = $! + 0;
        unlink $path;
        $! = $errno || Errno::EIO();
        return 0;
    }
    if (defined $mode && !chmod $mode, $path) {
        my $errno = $! + 0;
        unlink $path;
        $! = $errno;
        return 0;
    }
    return 1;
}

# A member name that, joined to a directory, stays below it.
sub _safe_member_name {
    my ($name) = @_;
    return 0 if $name =~ m{\A[/\\]} || $name =~ m{\A[A-Za-z]:};
    return !grep { $_ eq '..' } split m{[/\\]}, $name;
}

# Extracts an archive's whole tree into D/inc once per life of the canary, under
# an exclusive lock on D/inc.lock, and puts the tree's library directories on
# @INC. Returns D/inc.
sub _extract_inc {
    my ($source) = @_;
    my $dir = _private_dir();
    my $inc = "$dir/inc";
    my $inc_lock = "$dir/inc.lock";
    my $canary = "$dir/$QOR::SetupTemp::Canary";

    my $lock = _create_lock_file($inc_lock) or die qq{can't open "$inc_lock": $!\n};
    flock $lock, LOCK_EX or die qq{can't lock "$inc_lock": $!\n};

    unless (-d $inc && !-l $inc && -e $canary) {
        my $zip = ref $source && eval { $source->isa('Archive::Zip::Archive') } ? $source : _read_zip($source);
        my @members = $zip->members;
        for my $member (@members) {
            my $name = $member->fileName;
            die qq{Refusing to extract "$name" from "$source": an archive member must not have an }
                . qq{absolute name or a ".." component\n}
                unless _safe_member_name($name);
        }
        _make_dir($inc);
        _extract_member($inc, $_) for @members;
        $ArchivesExtracted{$source} = $inc;
        _write_canary($canary);
    }
    close $lock;

    my @dirs = grep { -d $_ && !_in_inc_dirs($_) }
        map { "$inc/$_" } 'lib', 'arch', $archname, $version, "$version/$archname";
    push @dirs, $inc unless _in_inc_dirs($inc);
    unshift @INC, @dirs;
    return $inc;
}

sub _in_inc_dirs {
    my ($dir) = @_;
    return grep { !ref $_ && $_ eq $dir } @INC;
}

sub _create_lock_file {
    my ($path) = @_;
    sysopen(my $fh, $path, O_WRONLY | O_CREAT | O_NOFOLLOW, 0666) or return;
    return $fh;
}

sub _read_zip {
    my ($file) = @_;
    open my $fh, '<:raw', $file or die "Cannot find '$file': $!\n";
    return _zip_from_handle($fh, $file) || die "Read '$file' error: $!\n";
}

# The zip directory read from an open handle, with the zip reader's own error
# reports silenced; nothing when it is no readable zip.
sub _zip_from_handle {
    my ($fh, $file) = @_;
    require Archive::Zip;
    my $zip = Archive::Zip->new;
    no warnings 'once';
    local $Archive::Zip::ErrorHandler = sub { };
    my $status = eval { $zip->readFromFileHandle($fh, $file) };
    return defined $status && $status == Archive::Zip::AZ_OK() ? $zip : undef;
}

# Creates a directory below the tree, replacing a symbolic link in the way.
sub _make_dir {
    my ($path) = @_;
    unlink $path if -l $path;
    return if -d $path;
    mkdir $path, 0755 or -d $path or die "can't create directory $path: $!\n";
    return;
}

# Extracts one member below $inc. Every directory on the way is made real
# (links are removed, not followed); a read-only file is left as it is.
sub _extract_member {
    my ($inc, $member) = @_;
    my @parts = grep { $_ ne '' && $_ ne '.' } split m{/}, $member->fileName;
    return unless @parts;
    my $leaf = $member->isDirectory ? undef : pop @parts;
    my $path = $inc;
    for my $part (@parts) {
        $path .= "/$part";
        _make_dir($path);
    }
    return unless defined $leaf;

    my $target = "$path/$leaf";
    # A read-only file is kept; its mode decides, since the superuser may write anything.
    my @st = lstat $target;
    return if @st && !-l _ && (!-w _ || !($st[2] & 0222));
    my $mode = (($member->unixFileAttributes & 0777) || 0644) & ~umask;    # never set-id bits
    my $temp = "$target.$$";
    _write_member_file($member, $temp, $mode)
        or die "Can't extract archive member " . $member->fileName . " to $temp: $!\n";
    unless (rename $temp, $target) {
        my $error = "$!";
        unlink $temp;
        die "can't rename $temp to $target: $error\n";
    }
    # Younger than the canary, so that an age-based cleaner takes the canary first.
    my $now = time;
    utime $now, $now, $target;
    return;
}

sub _write_canary {
    my ($canary) = @_;
    my $temp = "$canary.$$";
    my $fh = _create_exclusive($temp, O_WRONLY) or die "can't write $temp: $!\n";
    print {$fh} $CANARY_TEXT;
    close $fh or die "can't write $temp: $!\n";
    my $then = time - $QOR::SetupTemp::CanaryDateBack;
    utime $then, $then, $temp;
    rename $temp, $canary or die "can't rename $temp to $canary: $!\n";
    return;
}

# Runs a script member as the main program, in package main, with messages
# naming the member. Does not return.
sub _run_member {
    my ($member) = @_;
    my $name = $member->fileName;
    # Inflated only when the copy is not there yet.
    my ($fh, $path) = _tempfile(
        sub { print { $_[0] } qq{package main;\n#line 1 "$name"\n}, _member_contents($member) },
        sprintf('%08x.pl', $member->crc32));

    my $hook;
    $hook = sub {
        my (undef, $request) = @_;
        @INC = grep { !(ref $_ eq 'CODE' && $_ == $hook) } @INC;
        $INC{$request} = $path;
        return $fh;
    };
    unshift @INC, $hook;
    $ENV{QOR_0} = $path;
    do 'main';
    _finish_run($@);
}

# The end of a script run: "_TK_EXIT_(n)" ends with status n, silently; any
# other error goes on; success ends the program with status 0.
sub _finish_run {
    my ($error) = @_;
    exit $1 if defined $error && !ref $error && $error =~ /\A_TK_EXIT_\((\d+)\)/;
    die $error if ref $error || (defined $error && length $error);
    exit 0;
}

sub read_file {
    my ($path) = @_;
    for my $zip (@LibCache) {
        my $member = _first_member($zip, $path) or next;
        return scalar $member->contents;
    }
    return;
}

sub qor_handle {
    my ($name) = @_;
    return $LibCache{$name};
}

# Loads again every module that came from the named archives (all by default),
# reopening the archives.
sub reload_libs {
    my @names = @_ ? @_ : sort keys %LibCache;
    for my $name (@names) {
        my $modules = $QOR_INC{$name} or next;
        delete $LibCache{$name};
        for my $module (sort grep { exists $INC{$_} } keys %$modules) {
            delete $INC{$module};
            require $module;
        }
    }
    return;
}

1;
