#!/usr/bin/perl
eval 'exec /usr/bin/perl -S $0 ${1+"$@"}' if 0; # not running under some shell

# The bootstrap of every packed program, and the packer.
#
# The interpreter host compiles this text as "-e"; all the work happens while
# it is compiled, inside the BEGIN block below. It finds the archive at the
# end of the program file, loads the modules of its FILE records from memory,
# opens the zip part on the same handle and hands over to QOR->import. Without
# an archive it is a plain loader (run the script named on the command line),
# and with packer options it writes new executables.
#
# The build compacts this file: empty lines, comment-only lines and
# documentation are dropped and every line is trimmed. Keep every statement
# free of multi-line string literals and never start a line with "=".
#
# Nothing may be loaded with "use" at file level: in a packed program no
# module file exists until the FILE records have been loaded.

BEGIN { if (eval { require strict; require warnings; 1 }) { strict->import; warnings->import } }

package __qor_pl;

my ($qor_temp, $progname);
my ($quiet, $logfh, %Config, $data_pos, $start_pos);
my (@qor_args, $out, $bundle, $cache_name);
my ($qor_clean, $MAGIC, $TRAILER_LEN, $U32_MAX, %dist_cmd, $start_pid);
# The first file that could not be written into the private directory. It is
# the run's error even when the failure surfaced inside a nested require,
# whose error text would bury it under "Compilation failed" lines.
my $write_error;

# Constants are set at compile time: the whole run happens inside the BEGIN
# block further down, before any run-time assignment would be reached.
BEGIN {
    # The CLEAN placeholder field. The packer rewrites it in place; it must
    # stay exactly 32 bytes and appear exactly once in this file.
    $qor_clean = '__ENV_QOR_CLEAN__               ';
    $MAGIC = "\nQOR.pm\n";
    $TRAILER_LEN = 58;
    $U32_MAX = 0xFFFFFFFF;
    %dist_cmd = (p => 'blib_to_qor', i => 'install_qor', u => 'uninstall_qor', s => 'sign_qor', v => 'verify_qor');
    $start_pid = $$;
}

# Clean-up at exit; registered before the BEGIN block so that it also runs
# when the application ends the process from inside that block. A child
# forked by the application runs it too, and must leave the directory to
# the process that is still using it.
END {
    local $?;
    _cleanup() if $ENV{QOR_CLEAN} && $$ == $start_pid;
}

sub outs {
    return if $quiet;
    my $line = join(' ', @_) . "\n";
    if ($logfh) { print {$logfh} $line } else { print $line }
    return;
}

sub _exit_convention {
    my ($err) = @_;
    exit $1 if defined $err && $err =~ /\A_TK_EXIT_\((\d+)\)/;
    return;
}

sub _platform_config {
    return (path_sep => ';', _exe => '.exe', _delim => '\\') if $^O =~ /^MSWin/;
    return (path_sep => ':', _exe => '.exe', _delim => '/') if $^O =~ /^cygwin/;
    return (path_sep => ':', _exe => '', _delim => '/');
}

sub _first_line {
    my ($text) = @_;
    $text =~ s/[\r\n].*//s;
    return $text;
}

# ---- start-up ---------------------------------------------------------------

sub _qor_init_env {
    my $before = $ENV{QOR_INITIALIZED};
    $ENV{QOR_INITIALIZED} = 2;
    {
        local $SIG{__WARN__} = sub { };
        return if defined $before && $before =~ /\d/ && $before == 1;
    }
    delete @ENV{qw(QOR_SPAWNED QOR_TEMP QOR_CLEAN QOR_DEBUG QOR_CACHE QOR_PROGNAME QOR_ARGC QOR_ARGV_0)};
    for my $name (qw(TMPDIR TEMP CLEAN DEBUG)) {
        $ENV{"QOR_$name"} = $ENV{"QOR_GLOBAL_$name"} if exists $ENV{"QOR_GLOBAL_$name"};
    }
    if ($ENV{QOR_TEMP}) {
        delete $ENV{QOR_CLEAN};    # a given private directory is never removed
    }
    elsif (!exists $ENV{QOR_GLOBAL_CLEAN}) {
        my $setting = substr($qor_clean, 12 + length 'CLEAN');
        $ENV{QOR_CLEAN} = $1 if $setting =~ /\AQOR_CLEAN=(\S+)/;
    }
    return;
}

sub _set_progname {
    my $d = $Config{_delim};
    $progname = _first_line($ENV{QOR_PROGNAME}) if defined $ENV{QOR_PROGNAME} && length $ENV{QOR_PROGNAME};
    $progname = $0 unless defined $progname && length $progname;
    # a program inside the private directory is looked up by its base name
    $progname =~ s/.*\Q$d\E//s if $ENV{QOR_TEMP} && index($progname, $ENV{QOR_TEMP}) >= 0;
    if (!$ENV{QOR_PROGNAME} || index($progname, $d) >= 0) {
        return if -r $progname && -s _;
        if (length $Config{_exe} && -s "$progname$Config{_exe}") {
            $progname .= $Config{_exe};
            return;
        }
    }
    for my $dir (split /\Q$Config{path_sep}\E/, $ENV{PATH} // '') {
        next if defined $ENV{QOR_TEMP} && $dir eq $ENV{QOR_TEMP};
        $dir =~ s/\Q$d\E\z//;
        for my $file ("$dir$d$progname$Config{_exe}", "$dir$d$progname") {
            if (-f $file && -s _) {
                $progname = $file;
                return;
            }
        }
    }
    return;
}

sub _user_hex {
    my $name;
    $name = Win32::LoginName() if defined &Win32::LoginName;
    $name = eval { (getpwuid $>)[0] } unless defined $name && length $name;
    $name = $ENV{USERNAME} || $ENV{USER} || 'SYSTEM' unless defined $name && length $name;
    $name =~ s/[^A-Za-z0-9_]/_/g;
    return unpack 'H*', $name;
}

sub _digest_file {
    my ($file) = @_;
    my $ctx = eval { require Digest::SHA; Digest::SHA->new(1) }
        || eval { require Digest::SHA1; Digest::SHA1->new }
        || eval { require Digest::MD5; Digest::MD5->new }
        or return;
    open my $fh, '<:raw', $file or return;
    return eval { $ctx->addfile($fh); $ctx->hexdigest };
}

# The cache name from the trailer of the program file, else a digest of it,
# else its modification time.
sub _cache_name {
    my ($mtime) = @_;
    if (open my $fh, '<:raw', $progname) {
        my ($tag, $name) = ('', '');
        if ((-s $fh // 0) >= $TRAILER_LEN && seek($fh, -18, 2) && read($fh, $tag, 6) == 6 && $tag eq "\0CACHE"
            && seek($fh, -$TRAILER_LEN, 2) && read($fh, $name, 41) == 41) {
            $name =~ tr/\0//d;
            return $name if $name !~ m{[/\\]};    # a name never leads out of the per-user directory
        }
    }
    return _digest_file($progname) // $mtime;
}

sub _set_qor_temp {
    if (defined $ENV{QOR_TEMP} && length $ENV{QOR_TEMP}) {
        $qor_temp = _first_line($ENV{QOR_TEMP});
        return;
    }
    my ($base) = grep { defined && -d && -w } @ENV{qw(QOR_TMPDIR TMPDIR TEMPDIR TEMP TMP)}, 'C:\\TEMP', '/tmp', '.';
    return unless defined $base;
    my $d = $Config{_delim};
    my $dir = "$base${d}qor-" . _user_hex();
    mkdir $dir, 0700;
    if ($^O !~ /^MSWin/) {
        my @st = lstat $dir;
        if (!@st) {
            warn "stat of private subdirectory $dir failed (errno=$!)\n";
            die "unable to create cache directory\n";
        }
        if (!-d _ || $st[4] != $< || ($st[2] & 07777) != 0700) {
            warn "private subdirectory $dir is unsafe (please remove it and retry your operation)\n";
            die "unable to create cache directory\n";
        }
    }
    my $mtime = (stat $progname)[9];
    my $leaf;
    if (!$ENV{QOR_CLEAN} && $mtime) {
        $leaf = 'cache-' . _cache_name($mtime);
    }
    else {
        $ENV{QOR_CLEAN} = 1;
        $leaf = "temp-$$";
    }
    $ENV{QOR_TEMP} = "$dir$d$leaf";
    mkdir $ENV{QOR_TEMP}, 0700;
    $qor_temp = $ENV{QOR_TEMP};
    return;
}

# Writes a file into the private directory once and returns its path. An
# existing plain file is reused as it is; anything else under the name (a
# symbolic link, say) is replaced, never followed.
sub _tempfile {
    my ($name, $contents, $mode) = @_;
    die "can't write $name: there is no private directory\n" unless defined $qor_temp && length $qor_temp;
    my $full = "$qor_temp/$name";
    lstat $full;
    return $full if -f _;
    my $tmp = "$full.$$";
    unlink $tmp;
    # The reason is taken where the failure happens: open leaves a glob in $fh
    # even when it fails, and closing that would report EBADF instead.
    my ($fh, $err);
    if (!open $fh, '>:raw', $tmp) {
        $err = "$!";
    }
    else {
        print {$fh} $contents or $err = "$!";
        close $fh or $err //= "$!";
    }
    if (defined $err) {
        unlink $tmp;
        die $write_error //= "can't write $tmp: $err\n";
    }
    chmod $mode, $tmp if defined $mode;
    if (!rename $tmp, $full) {
        my $err = $!;
        unlink $tmp;
        lstat $full;
        die $write_error //= "can't write $full: $err\n" unless -f _;
    }
    return $full;
}

sub _fix_progname {
    my $d = $Config{_delim};
    $progname = $ENV{QOR_PROGNAME} // '' unless length $progname;
    $0 = $progname;
    $progname = ".$d$progname" if index($progname, $d) < 0;
    if ($progname =~ /\A\.\.?\Q$d\E/) {
        my $cwd = eval { require Cwd; Cwd::getcwd() };
        $cwd = Win32::GetCwd() if !defined $cwd && defined &Win32::GetCwd;
        if (!defined $cwd) {
            $cwd = `pwd`;
            chomp $cwd;
        }
        $progname = "$cwd$d$progname";
    }
    $ENV{QOR_PROGNAME} = $progname;
    return;
}

# ---- clean-up at exit -------------------------------------------------------

sub _remove_tree {
    my ($path) = @_;
    lstat $path or return;
    if (-d _) {
        if (opendir my $dh, $path) {
            my @entries = grep { $_ ne '.' && $_ ne '..' } readdir $dh;
            closedir $dh;
            _remove_tree("$path/$_") for @entries;
        }
        rmdir $path;
    }
    else {
        unlink $path;    # a symbolic link is removed, never followed
    }
    return;
}

sub _shell_quote {
    my ($text) = @_;
    $text =~ s/'/'\\''/g;
    return "'$text'";
}

sub _spawn_cleanup {
    my ($dir) = @_;
    (my $base = $dir) =~ s{/[^/]*/[^/]*\z}{};
    my ($fh, $script) = eval { require File::Temp; File::Temp::tempfile('tmpXXXXX', DIR => $base, SUFFIX => '.cmd', UNLINK => 0) };
    return unless $fh;
    my ($qd, $qs) = (_shell_quote($dir), _shell_quote($script));
    my @lines = ('#!/bin/sh', 'x=1; while [ $x -lt 10 ]; do', "rm -rf $qd", "if [ ! -d $qd ]; then", 'break', 'fi', 'sleep 1', 'x=`expr $x + 1`', 'done', "rm $qs");
    print {$fh} map { "$_\n" } @lines;
    close $fh or return;
    chmod 0700, $script;
    system("$qs >/dev/null 2>&1 &");
    outs("Spawned background process to perform cleanup: $script");
    return;
}

sub _cleanup {
    my $dir = $qor_temp;
    # only a throw-away directory beneath a per-user "qor-" directory goes
    # (never "." or "..", which would name the per-user or base directory)
    return unless defined $dir && $dir =~ m{(?:\A|/)qor-[^/]*/(?!\.\.?/?\z)[^/]+/?\z};
    outs(qq{Removing files in "$dir"});
    _remove_tree($dir);
    _spawn_cleanup($dir) if -d $dir && $^O !~ /^MSWin/;
    return;
}

# ---- archive loading --------------------------------------------------------

my @crc_table;

# CRC-32 of zip and zlib, as 8 lower-case hexadecimal digits.
sub _crc32 {
    my ($data) = @_;
    return sprintf '%08x', Compress::Raw::Zlib::crc32($data) if defined &Compress::Raw::Zlib::crc32;
    if (!@crc_table) {
        for my $n (0 .. 255) {
            my $c = $n;
            $c = $c & 1 ? 0xEDB88320 ^ ($c >> 1) : $c >> 1 for 1 .. 8;
            push @crc_table, $c;
        }
    }
    my $crc = 0xFFFFFFFF;
    $crc = $crc_table[($crc ^ $_) & 0xFF] ^ ($crc >> 8) for unpack 'C*', $data;
    return sprintf '%08x', $crc ^ 0xFFFFFFFF;
}

sub _damaged {
    my ($what) = @_;
    die qq{"$progname" is damaged: $what\n};
}

# Reads exactly $len bytes of the program file from where it stands.
sub _read_next {
    my ($len) = @_;
    my $buf = '';
    my $got = read(_FH, $buf, $len);
    die qq{read failed on "$progname": } . (defined $got ? 'unexpected end of file' : $!) . "\n"
        unless defined $got && $got == $len;
    return $buf;
}

# Reads exactly $len bytes of the program file at $pos.
sub _read_at {
    my ($pos, $len) = @_;
    seek(_FH, $pos, 0) or die qq{seek failed on "$progname": $!\n};
    return _read_next($len);
}

# Offset of the last magic in the tail of the program file, searched in
# growing windows of 512 bytes up to 256 KiB, with the window that held it
# and the window's offset; nothing when there is none.
sub _find_magic {
    my $size = -s _FH // 0;
    my $window = 512;
    while (1) {
        $window = $size if $window > $size;
        my $bytes = _read_at($size - $window, $window);
        my $at = rindex($bytes, $MAGIC);
        return ($size - $window + $at, $bytes, $size - $window) if $at >= 0;
        return if $window == $size || $window > 128 * 1024;
        $window *= 2;
    }
}

# The record path and its checksum, or a refusal for a name that could lead
# out of the private directory.
sub _record_path {
    my ($name) = @_;
    my ($crc, $path) = $name =~ m{\A([0-9a-f]{8})/(.*)\z}s ? ($1, $2) : (undef, $name);
    (my $rel = $path) =~ s{\A/(?=shlib/)}{};
    if ($rel eq '' || $rel =~ m{\A/} || $rel =~ m{(?:\A|/)\.\.(?:/|\z)} || $rel =~ /[\0\\]/) {
        _damaged(qq{it holds a FILE record with the unsafe name "$name"});
    }
    return ($crc, $path);
}

# Stores one FILE record: native and data files go to the private directory,
# shared libraries under their own name, modules into the load list.
sub _take_record {
    my ($name, $content, $require_list) = @_;
    my ($crc, $path) = _record_path($name);
    my ($ext) = $path =~ m{(\.[^./]*)\z};
    if (defined $ext && $ext !~ /\A\.(?:pm|pl|ix|al)\z/i) {
        my $file = _tempfile(($crc // _crc32($content)) . $ext, $content, 0755);
        $QOR::Heavy::FullCache{$path} = $file;
        $QOR::Heavy::FullCache{$file} = $path;
    }
    elsif ($path =~ m{\A/?shlib/} && defined $ENV{QOR_TEMP}) {
        my ($leaf) = $path =~ m{([^/]+)\z};
        outs('SHLIB: ' . _tempfile($leaf, $content, 0755) . "\n") if defined $leaf;
    }
    else {
        my $entry = { buf => $content, crc => $crc, name => $path };
        $require_list->{$path} = $QOR::Heavy::ModuleCache{$path} = $entry;
    }
    return;
}

# The temporary module-search hook: serves the module records from memory.
sub _record_hook {
    my ($require_list) = @_;
    return sub {
        my (undef, $path) = @_;
        return if !defined $path || ref $path || $path eq '';
        my $key = exists $require_list->{$path} ? $path
            : (grep { length $_ > length $path && substr($_, -1 - length $path) eq "/$path" } keys %$require_list)[0];
        return unless defined $key;
        my $entry = delete $require_list->{$key};
        $INC{$path} = "/loader/$entry/$path";
        if ($ENV{QOR_CLEAN} && defined &IO::File::new_tmpfile) {
            my $fh = IO::File->new_tmpfile or die "$!\n";
            binmode $fh;
            print {$fh} $entry->{buf};
            seek $fh, 0, 0;
            return $fh;
        }
        my $file = _tempfile(($entry->{crc} // _crc32($entry->{buf})) . '.pm', $entry->{buf});
        open my $fh, '<:raw', $file or die "can't read $file: $!\n";
        return $fh;
    };
}

sub _load_records {
    my ($require_list) = @_;
    local @INC = (_record_hook($require_list), @INC);
    for my $module (qw(XSLoader QOR::Heavy Carp::Heavy Exporter::Heavy)) {
        (my $file = "$module.pm") =~ s{::}{/}g;
        require $file;
    }
    QOR::Heavy::_init_dynaloader();
    require IO::File;
    while (%$require_list) {
        my ($path) = sort keys %$require_list;
        if (!exists $INC{$path} && $path !~ /BSDPAN/) {
            if ($path =~ /\.pmc?\z/i) {
                require $path;
            }
            elsif ($path !~ /sitecustomize\.pl\z/) {
                do $path;
                die $@ if $@;
            }
        }
        delete $require_list->{$path};
    }
    return;
}

# Phase 1: the trailer, the FILE records, the modules they carry, and
# whether a zip follows. Sets $data_pos and $start_pos.
sub _load_archive {
    local $SIG{__WARN__} = sub { };
    open(_FH, '<:raw', $progname) && -f _FH or return;
    my ($magic_at, $window, $window_at) = _find_magic();
    return unless defined $magic_at;
    # the trailer: cache-name field, "CACHE", L, magic
    return if $magic_at < $TRAILER_LEN - 8;
    my $tail = $magic_at - 10 >= $window_at ? substr($window, $magic_at - 10 - $window_at, 10)
        : _read_at($magic_at - 10, 10);
    return unless substr($tail, 0, 6) eq "\0CACHE";
    my $len = unpack 'N', substr($tail, 6, 4);
    my $end = $magic_at - 4 - 46;    # where the cache-name field begins
    _damaged("its archive length ($len) does not fit the file") if $len < 46 || $len > $magic_at - 4;
    $data_pos = $magic_at - 4 - $len;
    # The records are read front to back from one seek, so that every byte
    # passes through the buffer once.
    my $pos = $data_pos;
    seek(_FH, $pos, 0) or die qq{seek failed on "$progname": $!\n};
    my $take = sub {
        my ($n) = @_;
        _damaged("a FILE record at offset $pos runs past the end of the archive") if $pos + $n > $end;
        $pos += $n;
        return _read_next($n);
    };
    my (%require_list, $records);
    my $tag = $pos + 4 <= $end ? $take->(4) : '';
    while ($tag eq 'FILE') {
        my $name = $take->(unpack 'N', $take->(4));
        outs(qq{Unpacking file "$name"...});
        my $content = $take->(unpack 'N', $take->(4));
        _take_record($name, $content, \%require_list);
        $records++;
        $tag = $pos + 4 <= $end ? $take->(4) : '';
    }
    _load_records(\%require_list) if $records;
    # $pos stands after the 4 bytes that ended the loop, when there were 4
    if ($tag eq "PK\003\004") {
        $start_pos = $pos - 4;
    }
    elsif ($pos != $end || length $tag) {
        _damaged('unexpected data at offset ' . ($pos - length $tag) . ', after its FILE records');
    }
    return;
}

# Runs an Archive::Zip operation with its error reports captured; returns
# the error text, or nothing when the operation succeeded.
sub _az_call {
    my ($code) = @_;
    my $msg = '';
    my $previous = Archive::Zip::setErrorHandler(sub { $msg .= join '', @_ });
    my $status = eval { $code->() };
    Archive::Zip::setErrorHandler($previous);
    return if defined $status && $status == Archive::Zip::AZ_OK();
    $msg = $@ || $msg || 'unknown error';
    $msg =~ s/\n.*//s;
    $msg =~ s/ at \S+ line \d+\.?\z//;
    return $msg;
}

# Copies the zip's shared libraries into the private directory.
sub _extract_shlibs {
    my ($zip) = @_;
    return unless defined $ENV{QOR_TEMP};
    my ($version, $arch) = ($Config::Config{version}, $Config::Config{archname});
    for my $member ($zip->members) {
        next if $member->isDirectory;
        my $name = $member->fileName;
        my ($leaf) = $name =~ m{\A/?shlib/(?:$version/)?(?:$arch/)?([^/]+)\z} or next;
        next if $leaf eq '.' || $leaf eq '..';
        my $dest = "$ENV{QOR_TEMP}$Config{_delim}$leaf";
        lstat $dest;
        if (-f _ && -s _ == $member->uncompressedSize) {
            outs(qq{Skipping "$name" since it already exists at "$dest"});
            next;
        }
        outs(qq{Extracting "$name" to "$dest"});
        my $tmp = "$dest.$$";
        unlink $tmp;
        if (_az_call(sub { $member->extractToFileNamed($tmp) })) {
            unlink $tmp;    # not reported, but no partial copy stays behind
            next;
        }
        chmod 0555, $tmp if $^O eq 'hpux';
        unlink $tmp unless rename $tmp, $dest;
    }
    return;
}

# Phase 2: opens the zip part on the program file and registers it.
sub _open_zip {
    _fix_progname();
    require QOR;
    require QOR::Heavy;
    QOR::Heavy::_init_dynaloader();
    require File::Find;
    require Archive::Zip;
    require IO::File;
    my $zip = Archive::Zip->new;
    my $fh = IO::File->new;
    $fh->fdopen(fileno(_FH), 'r') or die "$!: can't reopen \"$progname\"\n";
    my $err = _az_call(sub { $zip->readFromFileHandle($fh, $progname) });
    _damaged("its zip part cannot be read ($err)") if defined $err;
    push @QOR::LibCache, $zip;
    $QOR::LibCache{$progname} = $zip;
    $quiet = !$ENV{QOR_DEBUG};
    outs(q{$ENV{QOR_TEMP} = "} . ($ENV{QOR_TEMP} // '') . '"');
    _extract_shlibs($zip);
    return $zip;
}

# ---- packer mode ------------------------------------------------------------

sub init_inc {
    require Config;
    push @INC, grep { defined } map { $Config::Config{$_} } qw(archlibexp privlibexp sitearchexp sitelibexp vendorarchexp vendorlibexp);
    return;
}

sub require_modules {
    for my $module (qw(lib DynaLoader integer strict warnings vars Carp Carp::Heavy Errno Exporter::Heavy Exporter Fcntl
        File::Temp File::Spec XSLoader Config IO::Handle IO::File Compress::Zlib Archive::Zip QOR QOR::Heavy QOR::Dist
        QOR::Filter::PodStrip QOR::Filter::PatchContent attributes)) {
        (my $file = "$module.pm") =~ s{::}{/}g;
        require $file;
    }
    for my $group ([qw(Cwd)], [qw(Win32)], [qw(Scalar::Util)], [qw(Archive::Unzip::Burst)], [qw(Tie::Hash::NamedCapture)], [qw(PerlIO PerlIO::scalar)], [qw(utf8)]) {
        eval {
            for my $module (@$group) {
                (my $file = "$module.pm") =~ s{::}{/}g;
                require $file;
            }
        };
    }
    return;
}

sub CreatePath {
    my ($name) = @_;
    my ($dir) = $name =~ m{\A(.*)/[^/]*\z}s or return;
    return if $dir eq '' || -d $dir;
    my $path = '';
    for my $part (split m{/}, $dir) {
        $path .= $part;
        if (length $path && !-d $path) {
            mkdir $path or -d $path or die "can't create directory $path: $!\n";
        }
        $path .= '/';
    }
    return;
}

sub _run_dist_command {
    my ($command) = @_;
    delete $ENV{QOR_TEMP};
    init_inc();
    require QOR::Dist;
    my $code = QOR::Dist->can($command) or die "QOR::Dist has no command $command\n";
    my @args = splice @ARGV;
    my $status = 0;
    for my $arg (@args ? @args : (undef)) {
        my $ok = $code->(defined $arg ? $arg : ());
        # verify_qor answers with its result instead of dying: a bad
        # signature must not end with success.
        if ($command eq 'verify_qor' && !$ok) {
            print STDERR 'Signature of ', (defined $arg ? "'$arg'" : 'the archive'), " does not verify\n";
            $status = 1;
        }
    }
    exit $status;
}

sub _packer_options {
    if (@ARGV && $ARGV[0] eq '--reuse') {
        shift @ARGV;
        $ENV{QOR_APP_REUSE} = shift(@ARGV) // '';
        return;
    }
    my @dirs;
    while (@ARGV && $ARGV[0] =~ /\A-([AIMOBLbqpiusTv])(.*)\z/s) {
        my ($opt, $value) = ($1, $2);
        shift @ARGV;
        if    ($opt eq 'I') { push @dirs, $value }
        elsif ($opt eq 'M') { eval "package main; use $value; 1" }
        elsif ($opt eq 'A') { unshift @qor_args, $value }
        elsif ($opt eq 'O') { $out = $value }
        elsif ($opt eq 'b') { $bundle = 'site' }
        elsif ($opt eq 'B') { $bundle = 'all' }
        elsif ($opt eq 'q') { $quiet = 1 }
        elsif ($opt eq 'L') { open $logfh, '>>', $value or die "XXX: Cannot open log: $!\n" }
        elsif ($opt eq 'T') { $cache_name = $value }
        else {
            unshift @INC, @dirs;    # a distribution command ends the options
            _run_dist_command($dist_cmd{$opt});
        }
    }
    unshift @INC, @dirs;
    return;
}

# The "qor:" section of the input's META.yml: key => value.
sub _meta_settings {
    my ($zip) = @_;
    my $member = $zip->memberNamed('META.yml') or return;
    my $text = $member->contents;
    return unless defined $text && length $text;
    $text =~ s/\r\n/\n/g;
    $text =~ s/\A.*?^qor:\n//ms or return;
    $text =~ s/^\S.*//ms;
    my %env;
    $env{$1} = $2 while $text =~ /^  ([^:\s][^:\n]*): (.+)$/mg;
    return %env;
}

sub _unquote {
    my ($value) = @_;
    if ($value =~ /\A'((?:[^'\\]|\\.)*)'/s) {
        (my $text = $1) =~ s/\\([\\'])/$1/g;
        return $text;
    }
    if ($value =~ /\A"((?:[^"\\]|\\.)*)"/s) {
        (my $text = $1) =~ s/\\(.)/$1/gs;
        return $text;
    }
    return $value;
}

# One patched placeholder field: the marker, the assignment and the spaces
# that remain, always as long as the field was.
sub _fill_field {
    my ($marker, $key, $value, $room) = @_;
    my $assign = 'QOR_' . uc($key) . "=$value";
    # the field lies in C strings and in a Perl string literal of the loader
    die qq{The setting "$key: $value" in META.yml holds characters a loader setting cannot carry\n}
        unless $value =~ m{\A[\w.,:+/-]*\z};
    die qq{The setting "$key: $value" in META.yml does not fit into its placeholder field ($assign needs }
        . length($assign) . " bytes, the field has $room)\n" if length $assign > $room;
    return $marker . $assign . (' ' x ($room - length $assign));
}

sub _patch_placeholders {
    my ($loader, $env) = @_;
    for my $key (sort keys %$env) {
        my $value = $env->{$key};
        next if $value eq '' || $value eq '0';
        $value = _unquote($value);
        my $marker = '__ENV_QOR_' . uc($key) . '__';
        my $before = length $$loader;
        $$loader =~ s/\Q$marker\E( +)/_fill_field($marker, $key, $value, length $1)/ge;
        die "internal error: patching $key changed the loader's length\n" if length $$loader != $before;
    }
    return;
}

sub _loader_image {
    die qq{Cannot read the loader image from "$progname"\n} unless defined fileno(_FH);
    return _read_at(0, $data_pos // -s _FH);
}

# Where a loaded file comes from: its record name and its source, a file
# path or a record entry of the running program; nothing when it is not to
# be packed.
sub _record_source {
    my ($cand, $dirs) = @_;
    return ($QOR::Heavy::FullCache{$cand}, $cand) if defined $QOR::Heavy::FullCache{$cand} && @$dirs;
    for my $dir (@$dirs) {
        my $prefix = "$dir/";
        if (lc substr($cand, 0, length $prefix) eq lc $prefix) {
            my $rest = substr($cand, length $prefix);
            return ($rest, $cand) if $rest !~ /c\z/i;
        }
        if ($cand =~ m{\A/loader/[^/]+/(.*)\z}s && $1 !~ /c\z/i) {
            my $path = $1;
            return ($path, $QOR::Heavy::ModuleCache{$path}) if $QOR::Heavy::ModuleCache{$path};
            return ($path, "$dir/$path") if -f "$dir/$path";
        }
    }
    return;
}

sub _record_content {
    my ($name, $source) = @_;
    return $source->{buf} if ref $source;
    open my $fh, '<:raw', $source or die "Can't open $source: $!\n";
    my $content = do { local $/; <$fh> } // '';
    close $fh;
    if (!$ENV{QOR_VERBATIM} && $name =~ /\.(?:pm|ix|al)\z/i) {
        QOR::Filter::PodStrip->new->apply(\$content, $source);
    }
    QOR::Filter::PatchContent->new->apply(\$content, $source, $name);
    return $content;
}

sub _loaded_shared_objects {
    package DynaLoader;
    our @dl_shared_objects;
    return @dl_shared_objects;
}

sub _write_records {
    my ($fh) = @_;
    require QOR::Heavy;
    QOR::Heavy::_init_dynaloader();
    init_inc();
    require_modules();
    my %core = $bundle eq 'site' ? map { defined $_ ? ($_ => 1) : () } @Config::Config{qw(archlibexp privlibexp)} : ();
    my @dirs = grep { defined && !ref && !/BSDPAN/ && !$core{$_} } @INC;
    my (%seen, %written);
    my @cands = sort grep { defined && !ref && !$seen{$_}++ } _loaded_shared_objects(), values %INC;
    (my $lib_ext = $Config::Config{lib_ext} // '.a') =~ s/\A(?!\.)/./;
    for my $cand (@cands) {
        my ($name, $source) = _record_source($cand, \@dirs) or next;
        next if $written{$name} || (!ref $source && $source =~ /\Q$lib_ext\E\z/);
        outs(sprintf 'Packing "%s"...', ref $source ? $source->{name} : $source);
        my $content = _record_content($name, $source);
        outs(qq{Written as "$name"});
        my $full = _crc32($content) . "/$name";
        die qq{Cannot pack "$name": its content of } . length($content) . " bytes does not fit a FILE record\n"
            if length $content > $U32_MAX;
        print {$fh} 'FILE', pack('N', length $full), $full, pack('N', length $content), $content
            or die "can't write the FILE record of $name: $!\n";
        $written{$name} = 1;
    }
    return;
}

sub _output_cache_name {
    my ($tmp) = @_;
    my $name = substr($cache_name // '', 0, 40);
    die qq{The cache name "$name" may not hold a slash, a backslash or a NUL byte\n} if $name =~ m{[/\\\0]};
    return $name if $name ne '' && $name ne '0';
    my $mtime = (stat $tmp)[9];
    return $name unless $mtime;
    return _digest_file($tmp) // $mtime;
}

# Writes the new executable into the open handle: loader image, FILE
# records, the input zip, the trailer.
sub _write_output {
    my ($fh, $tmp, $loader, $zip) = @_;
    print {$fh} $loader or die "can't write $tmp: $!\n";
    _write_records($fh) if $bundle;
    if ($zip) {
        my $err = _az_call(sub { $zip->writeToFileHandle($fh, 1) });
        die "can't write the zip into $tmp: $err\n" if defined $err;
    }
    $fh->flush or die "can't write $tmp: $!\n";
    my $name = _output_cache_name($tmp);
    print {$fh} $name, "\0" x (41 - length $name), 'CACHE' or die "can't write $tmp: $!\n";
    my $len = $fh->tell - length $loader;
    die "The archive part of $out is $len bytes long; an archive can describe at most $U32_MAX\n" if $len > $U32_MAX;
    print {$fh} pack('N', $len), $MAGIC or die "can't write $tmp: $!\n";
    $fh->close or die "can't write $tmp: $!\n";
    return;
}

sub _write_executable {
    require IO::File;
    require Archive::Zip;
    my $input = shift @ARGV;
    my ($zip, $in_fh, %env);
    if (defined $input) {
        Archive::Zip::setChunkSize(128 * 1024);
        $in_fh = IO::File->new($input, '<') or die "Cannot find '$input': $!\n";
        binmode $in_fh;
        $zip = Archive::Zip->new;
        my $err = _az_call(sub { $zip->readFromFileHandle($in_fh, $input) });
        die "Read '$input' error: $err\n" if defined $err;
        %env = _meta_settings($zip);
        open my $head_fh, '<:raw', $input or die "$!: $input\n";
        my $head = '';
        read $head_fh, $head, 4;
        close $head_fh;
        die "$input is not a QOR file\n" unless $head eq "PK\003\004";
    }
    my $loader = _loader_image();
    if (!$ENV{QOR_VERBATIM} && $loader =~ /\A(?:#!|\@rem)/) {
        require QOR::Filter::PodStrip;
        QOR::Filter::PodStrip->new->apply(\$loader, $0);
    }
    _patch_placeholders(\$loader, \%env);
    CreatePath($out);
    my $tmp = "$out.$$";
    unlink $tmp;
    my $fh = IO::File->new($tmp, '>') or die "can't write $tmp: $!\n";
    binmode $fh;
    if (!eval { _write_output($fh, $tmp, $loader, $zip); 1 }) {
        my $err = $@;
        close $fh;
        unlink $tmp;
        die $err;
    }
    chmod 0755, $tmp;
    if (!rename $tmp, $out) {
        my $err = $!;
        unlink $tmp;
        die "can't rename $tmp to $out: $err\n";
    }
    exit 0;
}

# ---- hand-over --------------------------------------------------------------

# Whether the runtime library can be loaded; a plain loader runs its script
# without it.
sub _have_qor {
    return 1 if eval { require QOR; 1 };
    die $@ unless $@ =~ /\ACan't locate QOR\.pm in \@INC/;
    return 0;
}

# Runs a script file with "do", looked up as given rather than through @INC.
# The file is opened first: "do" reports a file it cannot read only in $!,
# which would end the run as a success.
sub _run_script {
    my ($file) = @_;
    open my $fh, '<', $file or die qq{qor.pl: Can't open perl script "$file": $!\n};
    die qq{qor.pl: Can't open perl script "$file": Is a directory\n} if -d $fh;
    if ($file !~ m{\A\.{0,2}/}) {
        my $hook;
        $hook = sub {
            return unless defined $_[1] && $_[1] eq $file;
            @INC = grep { !ref $_ || $_ != $hook } @INC;
            $INC{$file} = $file;
            return $fh;
        };
        unshift @INC, $hook;
    }
    do $file;
    if (my $err = $@) {
        _exit_convention($err);
        die $err;
    }
    return;
}

BEGIN {
    Internals::QOR::BOOT() if defined &Internals::QOR::BOOT;
    eval {
        _qor_init_env();
        $quiet = !$ENV{QOR_DEBUG};
        %Config = _platform_config();
        _set_progname();
        _set_qor_temp();
        _load_archive();
        delete $ENV{QOR_APP_REUSE};
        $quiet = 0;
        my $options = !defined $start_pos;
        if (@ARGV && $ARGV[0] eq '--qor-options') {
            shift @ARGV;
            $options = 1;
        }
        if ($options) {
            _packer_options();
            _write_executable() if defined $out && length $out;
        }
        my $packed = defined $start_pos && _open_zip();
        if (!$packed) {
            die "Usage: $0 [ -Alib.qor ] [ -Idir ] [ -Mmodule ] [ src.qor ] [ program.pl ]\n"
                . "$0 [ -B|-b ] [-Ooutfile] src.qor\n" unless @ARGV;
            $progname = shift @ARGV;
            $0 = $progname;
            $ENV{QOR_PROGNAME} = $progname;
        }
        # the program's own run is never mixed with the loader's messages
        $quiet ||= !$ENV{QOR_DEBUG};
        {
            package main;
            if ($packed || @qor_args || __qor_pl::_have_qor()) {
                require QOR;
                unshift @INC, \&QOR::find_qor;
                QOR->import(@qor_args);
            }
            die qq{"$progname": QOR->import returned without running the entry script\n} if $packed;
            die qq{qor.pl: Can't open perl script "$progname": No such file or directory\n} unless -e $progname;
            __qor_pl::_run_script($progname);
        }
        1;
    } or $::__ERROR = $write_error // $@ || "qor.pl: unknown failure\n";
}

if (defined $::__ERROR) {
    _exit_convention($::__ERROR);
    die $::__ERROR;
}
1;
__END__
