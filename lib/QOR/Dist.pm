package QOR::Dist;
use strict;
use warnings;

use Carp ();
use Config ();
use Cwd ();
use Exporter ();
use File::Copy ();
use File::Find ();
use File::Path ();
use File::Spec ();
use File::Temp ();

our $VERSION = '0.49';
our @ISA     = ('Exporter');
our @EXPORT  = qw(
    blib_to_qor install_qor uninstall_qor sign_qor verify_qor
    merge_qor remove_man get_meta generate_blib_stub
);
our @EXPORT_OK = qw(parse_dist_name contains_binaries);

# When true, external commands are reported with a stack trace before they run.
our $DEBUG = 0;

# Host of the public CPAN archive that "cpan://" URLs are rewritten to.
our $CPAN_HOST = 'www.cpan.org';

my $TEMPLATE = 'qorXXXXX';

our $MANIFEST_HEAD =
    '    <!-- accessible as jar:file:///NAME.qor!/MANIFEST in compliant browsers -->';
# Opened in a browser, the listing becomes links beside a view of META.yml.
our $MANIFEST_TAIL = '    # <body onload="var X=document.body.innerHTML.split(/\n/),'
    . 'Y=\'<iframe src=\x22META.yml\x22 style=\x22float:right;height:40em;width:40%\x22>'
    . '</iframe><ul>\';for(var x in X){var p=X[x].replace(/^\s+|\s+$/g,\'\');'
    . 'if(!p.length||p.match(/^[<#]/))continue;Y+=\'<li><a href=\x22\'+p+\'\x22>\'+p+\'</a></li>\'}'
    . 'document.body.innerHTML=Y+\'</ul>\'">';

# ---------------------------------------------------------------------------
# Names and arguments

sub _default_suffix {
    return "$Config::Config{archname}-$Config::Config{version}.qor";
}

my $VERSION_ELEMENT = qr/\Av?(?:\d+(?:_\d+)?|\d*(?:\.\d+(?:_\d+)?)+)\z/;

# (name, version, architecture, interpreter version) of a distribution file name.
sub parse_dist_name {
    my ($file) = @_;
    return (undef) x 4 unless defined $file;
    (my $base = $file) =~ s{.*[/\\]}{}s;
    $base =~ s/\.(?:qor|tar\.gz|tar)\z//i;
    my @el = split /-/, $base, -1;

    my $at;
    for my $i (0 .. $#el) {
        next unless $el[$i] =~ $VERSION_ELEMENT;
        next if $i < $#el && $el[$i + 1] =~ $VERSION_ELEMENT;
        $at = $i;
        last;
    }
    unless (defined $at) {
        return (length $base ? $base : undef, undef, undef, undef);
    }
    my $name    = join '-', @el[0 .. $at - 1];
    my $version = $el[$at];
    my @arch;
    my $perl_version;
    for my $e (@el[$at + 1 .. $#el]) {
        if ($e =~ $VERSION_ELEMENT || $e eq 'any_version') {
            $perl_version = $e;
            last;
        }
        push @arch, $e;
    }
    return (length $name ? $name : undef, $version,
            @arch ? join('-', @arch) : undef, $perl_version);
}

# The options of a command from its arguments: none (the first *.qor of the
# current directory), one (the distribution) or a list of named options.
sub _prepare_args {
    my %args;
    if (!@_) {
        my ($first) = grep { -f $_ } sort glob '*.qor';
        $args{dist} = $first;
    }
    elsif (@_ == 1) {
        $args{dist} = $_[0];
    }
    else {
        %args = @_;
    }

    $args{name} = $args{dist} unless defined $args{name};
    if (defined $args{name}) {
        my $name = $args{name};
        $name =~ s{\A\w+://}{};
        my ($parsed) = parse_dist_name($name);
        if (defined $parsed) {
            $name = $parsed;
        }
        else {
            $name =~ s{.*/}{}s;
            $name =~ s/\A([\w-]+)-\d+\..+\z/$1/s;
        }
        $args{name} = $name;
    }

    if (defined $args{dist}) {
        # The extension belongs to the last path element.
        if ($args{dist} !~ m{\.[A-Za-z_][^./]*\z}) {
            my $suffix = defined $args{suffix} ? $args{suffix} : _default_suffix();
            $args{dist} .= "-$suffix";
        }
        if ($args{dist} =~ m{\A\w+://}) {
            $args{dist} = _fetch_url($args{dist});
        }
        $args{dist} = File::Spec->rel2abs($args{dist}) if defined $args{dist};
    }
    return %args;
}

# ---------------------------------------------------------------------------
# URLs

sub _rewrite_cpan_url {
    my ($url, $host) = @_;
    $host = $CPAN_HOST unless defined $host;
    if ($url =~ m{\Acpan://([^/]+)/(.*)\z}s) {
        my ($id, $rest) = (uc $1, $2);
        return sprintf 'https://%s/modules/by-authors/id/%s/%s/%s/%s',
            $host, substr($id, 0, 1), substr($id, 0, 2), $id, $rest;
    }
    return $url;
}

sub _local_name {
    my ($url) = @_;
    (my $name = $url) =~ s/([^A-Za-z0-9_.])/sprintf '%%%02X', ord $1/ge;
    return $name;
}

# The directory that downloads are kept in, between runs too: QOR_TEMP, or
# "qor" in the system's temporary directory, which must then be ours alone,
# since what is downloaded into it gets installed.
sub _download_dir {
    return $ENV{QOR_TEMP} if defined $ENV{QOR_TEMP} && length $ENV{QOR_TEMP};
    my $dir = File::Spec->catdir(File::Spec->tmpdir, 'qor');
    mkdir $dir, 0700;
    my @st = lstat $dir;
    @st or die "Could not create download directory '$dir': $!\n";
    -d _ && !-l _
        or die "Download directory '$dir' is not a directory\n";
    $st[4] == $< && ($st[2] & 022) == 0
        or die "Download directory '$dir' is unsafe: it must belong to you and be writable by you alone\n";
    $ENV{QOR_TEMP} = $dir;
    return $dir;
}

# The local copy of a distribution given as a URL, or nothing.
sub _fetch_url {
    my ($url) = @_;
    # A missing local file is reported by the command that needs it.
    return $1 if $url =~ m{\Afile://(.*)\z}s;
    $url = _rewrite_cpan_url($url);
    my $file = File::Spec->catfile(_download_dir(), _local_name($url));
    require LWP::Simple;
    require HTTP::Status;
    _debug("Fetching $url to $file");
    my $code = LWP::Simple::mirror($url, $file);
    unless (HTTP::Status::is_success($code) || $code == 304) {
        die "Error $code: " . HTTP::Status::status_message($code) . " ($url)\n";
    }
    return $file;
}

# ---------------------------------------------------------------------------
# Working directories

# Returns to the starting directory and removes the temporary directory when
# it goes out of scope, on failures too.
{
    package QOR::Dist::Scope;

    sub new {
        my ($class, %self) = @_;
        $self{cwd} = Cwd::getcwd() unless exists $self{cwd};
        return bless \%self, $class;
    }

    sub DESTROY {
        my ($self) = @_;
        local ($@, $!, $?);
        chdir $self->{cwd} if defined $self->{cwd};
        File::Path::rmtree($self->{tmp}) if defined $self->{tmp} && -d $self->{tmp};
    }
}

sub _tempdir {
    my $dir = eval { File::Temp::tempdir($TEMPLATE, TMPDIR => 1) };
    unless (defined $dir) {
        (my $why = $@ || $!) =~ s/ at \S+ line \d+\.?\n?\z//;
        die "Could not create temporary directory from template '$TEMPLATE': $why\n";
    }
    return $dir;
}

sub _chdir {
    my ($dir) = @_;
    chdir $dir or die "Could not change to directory '$dir': $!\n";
}

# A new temporary directory holding the archive (in its "blib" when asked),
# made the working directory. Returns the scope that undoes both.
sub _unpack_to_temp {
    my ($archive, $into_blib) = @_;
    my $tmp   = _tempdir();
    my $scope = QOR::Dist::Scope->new(tmp => $tmp);
    if (defined $archive && -f $archive) {
        _unzip($archive, $into_blib ? File::Spec->catdir($tmp, 'blib') : $tmp);
    }
    _chdir($tmp);
    return $scope;
}

sub _debug {
    my ($what) = @_;
    Carp::cluck($what) if $DEBUG;
}

# Runs a command (a list, never through a shell); returns its wait status and
# everything it wrote.
sub _run_captured {
    my (@cmd) = @_;
    _debug("Running: @cmd");
    my $pid = open my $fh, '-|';
    defined $pid or return (-1, "can't fork: $!");
    if (!$pid) {
        open STDERR, '>&', \*STDOUT;
        { no warnings 'exec'; exec { $cmd[0] } @cmd; }
        syswrite STDOUT, "can't run $cmd[0]: $!";
        require POSIX;
        POSIX::_exit(127);
    }
    local $/;
    my $out = <$fh>;
    close $fh;
    $out = '' unless defined $out;
    $out =~ s/\s+\z//;
    return ($?, $out);
}

sub _run {
    my (@cmd) = @_;
    _debug("Running: @cmd");
    system { $cmd[0] } @cmd;
    $? == 0 or die "'@cmd' failed: " . ($? == -1 ? $! : 'exit status ' . ($? >> 8)) . "\n";
}

# ---------------------------------------------------------------------------
# Unpacking and zipping

sub _have_archive_zip {
    return eval { require Archive::Zip; 1 };
}

# Why a member name could lead outside the directory it is unpacked into.
sub _unsafe_member {
    my ($name) = @_;
    return 'has an absolute name' if $name =~ m{\A[/\\]} || $name =~ m{\A[A-Za-z]:};
    return 'has a ".." component' if grep { $_ eq '..' } split m{[/\\]}, $name;
    return;
}

sub _check_members {
    my ($archive, $dir, @members) = @_;
    for my $m (@members) {
        my ($name, $is_link) = @$m;
        my $why = _unsafe_member($name);
        $why = 'is a symbolic link' if !$why && $is_link;
        die "Refusing to unpack '$archive' to '$dir': member '$name' $why\n" if $why;
    }
}

sub _unzip {
    my ($archive, $dir) = @_;
    File::Path::mkpath($dir) unless -d $dir;
    if (_have_archive_zip()) {
        my $zip = Archive::Zip->new;
        my $status = do {
            local $SIG{__WARN__} = \&_zip_warning;
            $zip->read($archive);
        };
        $status == Archive::Zip::AZ_OK()
            or die "Could not read '$archive' as a zip archive\n";
        _check_members($archive, $dir,
            map { [$_->fileName, $_->isSymbolicLink] } $zip->members);
        if (eval { require Archive::Unzip::Burst; 1 }
            && Archive::Unzip::Burst::unzip($archive, $dir) == 0) {
            return;
        }
        local $SIG{__WARN__} = \&_zip_warning;
        for my $member ($zip->members) {
            my $target = File::Spec->catfile($dir, $member->fileName);
            if ($member->isDirectory) {
                File::Path::mkpath($target);
                next;
            }
            $zip->extractMember($member, $target) == Archive::Zip::AZ_OK()
                or die "Could not extract '" . $member->fileName . "' from '$archive'\n";
        }
        return;
    }
    _unzip_with_command($archive, $dir);
}

# Archive::Zip's complaints, except about stat, go to standard error.
sub _zip_warning {
    my ($msg) = @_;
    print STDERR $msg unless $msg =~ /stat/;
}

sub _unzip_with_command {
    my ($archive, $dir) = @_;
    my $fail = sub {
        die "Failed to unzip '$archive' to path '$dir': Could neither load Archive::Zip "
            . "nor (successfully) run the system 'unzip' (unzip said: $_[0])\n";
    };
    my ($st, $names) = _run_captured('unzip', '-Z1', $archive);
    $fail->($names) if $st;
    my ($st2, $long) = _run_captured('unzip', '-Z', '-s', $archive);
    $fail->($long) if $st2;
    my %link = map { /\Al\S+\s.*?\d\d:\d\d (.*)\z/ ? ($1 => 1) : () } split /\n/, $long;
    _check_members($archive, $dir, map { [$_, $link{$_}] } split /\n/, $names);
    my ($st3, $said) = _run_captured('unzip', '-qq', '-o', $archive, '-d', $dir);
    $fail->($said) if $st3;
}

# Zips the current directory's tree into the archive, by names relative to it.
# The archive is written under a temporary name and renamed into place.
sub _zip_cwd {
    my ($archive) = @_;
    my $tmp = "$archive.$$";
    if (_have_archive_zip()) {
        my $zip = Archive::Zip->new;
        local $SIG{__WARN__} = \&_zip_warning;
        my @names;
        File::Find::find({ no_chdir => 1, wanted => sub {
            push @names, $File::Find::name unless $File::Find::name eq '.';
        } }, '.');
        for my $path (sort @names) {
            (my $name = $path) =~ s{\A\./}{};
            my $member = -d $path ? $zip->addDirectory($path, $name) : $zip->addFile($path, $name);
            defined $member or die "Could not add '$name' to '$archive'\n";
            $member->desiredCompressionMethod(Archive::Zip::COMPRESSION_DEFLATED())
                unless -d $path;
        }
        my $st = $zip->writeToFileNamed($tmp);
        unless ($st == Archive::Zip::AZ_OK()) {
            my $why = $!;
            unlink $tmp;
            die "Could not write '$archive': $why\n";
        }
    }
    else {
        my ($st, $said) = _run_captured('zip', '-q', '-r', $tmp, '.');
        if ($st) {
            unlink $tmp;
            die "Failed to zip '.' to '$archive': Could neither load Archive::Zip "
                . "nor (successfully) run the system 'zip' (zip said: $said)\n";
        }
    }
    rename $tmp, $archive or do {
        my $why = $!;
        unlink $tmp;
        die "Could not rename '$tmp' to '$archive': $why\n";
    };
}

# Copies a file into place under a temporary name, then removes the source.
sub _move_file {
    my ($from, $to) = @_;
    my $tmp = "$to.$$";
    unless (File::Copy::copy($from, $tmp) && rename $tmp, $to) {
        my $why = $!;
        unlink $tmp;
        die "Cannot copy $from: $why\n";
    }
    unlink $from;
}

sub _read_file {
    my ($file) = @_;
    open my $fh, '<', $file or die "Could not open file '$file' for reading: $!\n";
    local $/;
    my $text = <$fh>;
    return defined $text ? $text : '';
}

sub _write_file {
    my ($file, $text) = @_;
    open my $fh, '>', $file or die "Could not open '$file' for writing: $!\n";
    print {$fh} $text;
    close $fh or die "Could not write '$file': $!\n";
}

# True when the tree below $dir holds a file other than ".exists".
sub _holds_binaries {
    my ($dir) = @_;
    return 0 unless -d $dir;
    my $found = 0;
    File::Find::find({ no_chdir => 1, wanted => sub {
        $found = 1 if -f $_ && (File::Spec->splitpath($_))[2] ne '.exists';
    } }, $dir);
    return $found;
}

sub _meta_lines {
    my ($name, $version, $dist_name) = @_;
    return join '', map { "$_\n" }
        "name: $name",
        "version: $version",
        'build_requires: {}',
        'conflicts: {}',
        "dist_name: $dist_name",
        'distribution_type: qor',
        'dynamic_config: 0',
        "generated_by: 'QOR::Dist version $VERSION'",
        'license: unknown';
}

sub _unquote {
    my ($v) = @_;
    $v =~ s/\s+\z//;
    $v =~ s/\A'(.*)'\z/$1/s or $v =~ s/\A"(.*)"\z/$1/s;
    return $v;
}

# ---------------------------------------------------------------------------
# blib_to_qor

sub blib_to_qor {
    my %args = @_ == 1 ? (path => $_[0]) : @_;
    my $scope = QOR::Dist::Scope->new;
    my $start = $scope->{cwd};
    my $dist  = defined $args{dist} ? File::Spec->rel2abs($args{dist}) : undef;
    _chdir($args{path}) if defined $args{path};

    _build() unless -d 'blib';

    my $manifest = File::Spec->catfile('blib', 'MANIFEST');
    my $meta     = File::Spec->catfile('blib', 'META.yml');
    for my $f ($manifest, $meta) {
        open my $fh, '>', $f or die "Could not create '$f': $!\n";
        close $fh;
    }
    _write_file($manifest, _manifest_text('blib'));

    my ($name, $version, $copied) = _copy_meta($meta, $args{name}, $args{version});
    ($name, $version) = _makefile_meta($name, $version)
        unless defined $name && defined $version;
    unless (defined $name && defined $version) {
        my $what = join ' and ', (defined $name ? () : 'name'), (defined $version ? () : 'version');
        warn "I was unable to determine the $what of the QOR distribution. Please create a "
            . "Makefile or META.yml file from which we can infer the information or just "
            . "specify the missing information as an option to blib_to_qor.\n";
        unlink $manifest, $meta;
        return;
    }
    s/\s+\z// for $name, $version;
    my $suffix  = defined $args{suffix} ? $args{suffix} : _default_suffix();
    my $archive = "$name-$version-$suffix";
    unlink $archive if -e $archive;
    _write_file($meta, _meta_lines($name, $version, $archive)) unless $copied;

    my $built = File::Spec->rel2abs($archive);
    {
        my $back = QOR::Dist::Scope->new;
        _chdir('blib');
        _zip_cwd($built);
    }
    unlink $manifest, $meta;

    # The archive goes to dist, or with a path to the starting directory.
    my ($result, $target) = ($archive, $built);
    if (defined $dist) {
        ($result, $target) = ($args{dist}, $dist);
    }
    elsif (defined $args{path}) {
        $target = File::Spec->catfile($start, $archive);
    }
    _move_file($built, $target) unless $target eq $built;

    unless ($args{quiet}) {
        print "Successfully created binary distribution '$result'.\n",
            "Its contents are accessible in compliant browsers as:\n",
            '    jar:file://' . _jar_path($target, $^O) . "!/MANIFEST\n";
    }
    return $result;
}

# The path as it appears in a jar: URL.
sub _jar_path {
    my ($path, $os) = @_;
    $path =~ tr{\\:}{/|} if $os eq 'MSWin32';
    return $path;
}

sub _build {
    my $make = $Config::Config{make} || 'make';
    if    (-e 'Build')       { _run($^X, 'Build') }
    elsif (-e 'Makefile')    { _run($make) }
    elsif (-e 'Build.PL')    { _run($^X, 'Build.PL'); _run($^X, 'Build') }
    elsif (-e 'Makefile.PL') { _run($^X, 'Makefile.PL'); _run($make) }
}

sub _manifest_text {
    my ($root) = @_;
    my @files;
    File::Find::find({ no_chdir => 1, wanted => sub {
        return if -d $_ || !-r _;
        push @files, File::Spec->abs2rel($_, $root);
    } }, $root);
    s{\\}{/}g for @files;
    return join "\n", $MANIFEST_HEAD, (sort @files), $MANIFEST_TAIL;
}

# Copies MYMETA.yml or META.yml to $target, returning the name and version
# (from the file unless given) and whether a file was copied.
sub _copy_meta {
    my ($target, $name, $version) = @_;
    my $source = -f 'MYMETA.yml' && -s _ ? 'MYMETA.yml' : 'META.yml';
    open my $in, '<', $source or return ($name, $version, 0);
    open my $out, '>', $target or die "Could not open '$target' for writing: $!\n";
    my ($got_name, $got_version, $object_version);
    while (my $line = <$in>) {
        if ($line =~ /\Adistribution_type:/) {
            $line = "distribution_type: qor\n";
        }
        elsif (!defined $got_name && $line =~ /\Aname:\s+(\S.*)/) {
            ($got_name = _unquote($1)) =~ s/::/-/g;
        }
        elsif (!defined $got_version && $line =~ /\Aversion:\s+(\S.*)/) {
            my $v = $1;
            if ($v =~ /Module::Build::Version/) { $object_version = 1 }
            else { $got_version = _unquote($v) }
        }
        elsif ($object_version && !defined $got_version && $line =~ /\A\s*original:\s+(\S.*)/) {
            $got_version = _unquote($1);
        }
        print {$out} $line;
    }
    close $out or die "Could not write '$target': $!\n";
    $name    = $got_name    unless defined $name;
    $version = $got_version unless defined $version;
    return ($name, $version, 1);
}

sub _makefile_meta {
    my ($name, $version) = @_;
    open my $fh, '<', 'Makefile' or return ($name, $version);
    while (my $line = <$fh>) {
        if (!defined $name && $line =~ /\ADISTNAME\s*=\s*(.*?)\s*\z/) { $name = $1 }
        elsif (!defined $version && $line =~ /\AVERSION\s*=\s*(.*?)\s*\z/) { $version = $1 }
    }
    return ($name, $version);
}

# ---------------------------------------------------------------------------
# install_qor and uninstall_qor

sub install_qor   { return _install_or_uninstall('install', @_) }
sub uninstall_qor { return _install_or_uninstall('uninstall', @_) }

sub _need_archive {
    my ($dist) = @_;
    defined $dist or die "No distribution archive given and no *.qor file in the current directory\n";
    -f $dist && -r _ or die "'$dist' is not a file or you do not have enough permissions to read it.\n";
}

sub _install_or_uninstall {
    my ($what, @args) = @_;
    my %args = _prepare_args(@args);
    _need_archive($args{dist});
    require ExtUtils::Install;
    my $root = defined $args{prefix} ? $args{prefix} : $ENV{PERL_INSTALL_ROOT};
    local %ENV = %ENV;
    $ENV{PERL_INSTALL_ROOT} = $args{prefix} if defined $args{prefix};
    # ExtUtils::Install keeps the PERL_INSTALL_ROOT it saw when it was loaded;
    # for this call its two rooting routines put the paths below $root alone,
    # so a prefix is applied once, never below an inherited root.
    no warnings 'redefine';
    local *ExtUtils::Install::install_rooted_file = sub { _rooted($root, 'catfile', $_[0]) };
    local *ExtUtils::Install::install_rooted_dir  = sub { _rooted($root, 'catdir', $_[0]) };

    my $scope = _unpack_to_temp($args{dist}, 1);
    my $name = _meta_name(File::Spec->catfile('blib', 'META.yml'));
    unless (defined $name) {
        warn "No distribution name found in the META.yml of '$args{dist}'\n";
        return;
    }
    $name =~ s{::|-}{/}g;

    _fix_scripts(File::Spec->catdir('blib', 'script'));
    if ($what eq 'install') {
        ExtUtils::Install::install(_install_map($name, $args{custom_targets}),
            $args{verbose}, 0, $args{uninstall_shadows});
    }
    else {
        my $packlist = $args{packlist_read};
        # An installation below a root keeps its packlist there.
        $packlist = _rooted($root, 'catfile', "$Config::Config{sitearchexp}/auto/$name/.packlist")
            unless defined $packlist;
        ExtUtils::Install::uninstall($packlist, $args{verbose});
    }
    return 1;
}

# $path below $root, when a root is given.
sub _rooted {
    my ($root, $join, $path) = @_;
    return defined $root && length $root ? File::Spec->$join($root, $path) : $path;
}

sub _meta_name {
    my ($file) = @_;
    open my $fh, '<', $file or return;
    while (my $line = <$fh>) {
        return _unquote($1) if $line =~ /\Aname:\s*(\S.*)/;
    }
    return;
}

# Scripts get the running interpreter's #! line and mode 0555.
sub _fix_scripts {
    my ($dir) = @_;
    return unless -d $dir;
    opendir my $dh, $dir or die "Could not read directory '$dir': $!\n";
    my @files = grep { -f $_ && -s _ && -T _ } map { File::Spec->catfile($dir, $_) } sort readdir $dh;
    return unless @files;
    require ExtUtils::MY;
    for my $f (@files) {
        chmod 0644, $f;
        ExtUtils::MY->fixin($f);
        chmod 0555, $f or die "Could not change the mode of '$f': $!\n";
    }
}

my %TARGET_KEY = (
    inst_lib       => 'blib/lib',
    inst_archlib   => 'blib/arch',
    inst_bin       => 'blib/bin',
    inst_script    => 'blib/script',
    inst_man1dir   => 'blib/man1',
    inst_man3dir   => 'blib/man3',
    packlist_read  => 'read',
    packlist_write => 'write',
);

sub _install_map {
    my ($name, $custom) = @_;
    my $c = \%Config::Config;
    my %map = (
        read          => "$c->{sitearchexp}/auto/$name/.packlist",
        write         => "$c->{installsitearch}/auto/$name/.packlist",
        'blib/lib'    => _holds_binaries('blib/arch') ? $c->{installsitearch} : $c->{installsitelib},
        'blib/arch'   => $c->{installsitearch},
        'blib/bin'    => $c->{installbin},
        'blib/script' => $c->{installscript},
        'blib/man1'   => $c->{installman1dir},
        'blib/man3'   => $c->{installman3dir},
    );
    for my $key (sort keys %{ $custom || {} }) {
        my $entry = $TARGET_KEY{$key} or next;
        my $value = $custom->{$key};
        if (defined $value)                     { $map{$entry} = $value }
        elsif ($key !~ /\Apacklist_/)           { delete $map{$entry} }
    }
    return \%map;
}

# ---------------------------------------------------------------------------
# sign_qor and verify_qor

sub _need_module_signature {
    eval { require Module::Signature; Module::Signature->VERSION(0.25); 1 }
        or die "Module::Signature version 0.25 required\n";
}

sub sign_qor {
    my %args = _prepare_args(@_);
    _need_module_signature();
    _need_archive($args{dist});
    my $scope = _unpack_to_temp($args{dist}, 0);

    unless (-e 'SIGNATURE') {
        open my $fh, '>', 'SIGNATURE' or die "Could not create 'SIGNATURE': $!\n";
        close $fh;
    }
    _add_signature_line('MANIFEST');
    my %opts = (overwrite => 1, skip => 0, %args);
    delete @opts{qw(dist name suffix)};
    my $rv = Module::Signature::sign(%opts);
    _zip_cwd($args{dist});
    return $rv;
}

sub _add_signature_line {
    my ($manifest) = @_;
    my @lines = -e $manifest ? split(/^/m, _read_file($manifest)) : ();
    return if grep { /\ASIGNATURE\s*\z/ } @lines;
    my $i = 0;
    $i++ while $i < @lines && $lines[$i] =~ /\A\s/;
    splice @lines, $i, 0, "SIGNATURE\n";
    _write_file($manifest, join '', @lines);
}

sub verify_qor {
    my %args = _prepare_args(@_);
    _need_module_signature();
    _need_archive($args{dist});
    my $rv = do {
        my $scope = _unpack_to_temp($args{dist}, 0);
        my %opts = %args;
        delete @opts{qw(dist name suffix)};
        Module::Signature::verify(%opts);
    };
    $! = $rv;
    return $rv == Module::Signature::SIGNATURE_OK();
}

# ---------------------------------------------------------------------------
# merge_qor and remove_man

sub _need_base {
    my ($base, $command) = @_;
    defined $base
        or die "First argument to $command() must be the .qor archive to modify.\n";
    -f $base && -r _ && -w _
        or die "'$base' is not a file or you do not have enough permissions to read and modify it.\n";
}

# Unpacks the base archive into "blib" of a temporary directory, with its
# META.yml moved beside "blib" and its MANIFEST gone.
sub _open_base {
    my ($base) = @_;
    my $scope = _unpack_to_temp($base, 1);
    if (-e 'blib/META.yml') {
        rename 'blib/META.yml', 'META.yml' or die "Could not move 'blib/META.yml': $!\n";
    }
    unlink 'blib/MANIFEST';
    return $scope;
}

# Rebuilds the archive from the current directory and puts it in place of $base.
sub _rebuild {
    my ($base, $quiet) = @_;
    unlink 'blib/MANIFEST', 'blib/META.yml';
    blib_to_qor(path => Cwd::getcwd(), quiet => $quiet, dist => $base)
        or die "Could not rebuild '$base': its META.yml names no distribution and version\n";
}

sub merge_qor {
    my ($base, @others) = @_;
    _need_base($base, 'merge_qor');
    for my $o (@others) {
        -f $o && -r _
            or die "'$o' is not a file or you do not have enough permissions to read it.\n";
    }
    $base = File::Spec->rel2abs($base);
    @others = map { File::Spec->rel2abs($_) } @others;
    my ($load, $dump) = _yaml();

    my $scope = _open_base($base);
    my $work  = Cwd::getcwd();
    my $meta  = -e 'META.yml' ? $load->(_read_file('META.yml')) : {};
    for my $other (@others) {
        my $inner = _unpack_to_temp($other, 0);
        my $ometa = -e 'META.yml' ? $load->(_read_file('META.yml')) : {};
        _merge_meta($meta, $ometa);
        _copy_tree('.', File::Spec->catdir($work, 'blib'));
    }
    _write_file('META.yml', $dump->($meta));
    _rebuild($base, 1);
    return;
}

sub _merge_meta {
    my ($base, $other) = @_;
    for my $key (qw(provides requires build_requires configure_requires recommends)) {
        my $from = $other->{$key};
        next unless ref $from eq 'HASH';
        $base->{$key} = {} unless ref $base->{$key} eq 'HASH';
        $base->{$key}{$_} = $from->{$_} for keys %$from;
    }
}

sub _copy_tree {
    my ($from, $to) = @_;
    File::Find::find({ no_chdir => 1, wanted => sub {
        my $rel = File::Spec->abs2rel($File::Find::name, $from);
        my $target = File::Spec->catfile($to, $rel);
        if (-d $File::Find::name) {
            File::Path::mkpath($target) unless -d $target;
        }
        else {
            File::Copy::copy($File::Find::name, $target)
                or die "Could not copy '$File::Find::name' to '$target': $!\n";
        }
    } }, $from);
}

# The first YAML module that loads: its reader and writer.
sub _yaml {
    for my $module (qw(YAML::XS YAML YAML::Tiny YAML::Syck)) {
        next unless eval "require $module; 1";
        my ($load, $dump) = ($module->can('Load'), $module->can('Dump'));
        return ($load, $dump) if $load && $dump;
    }
    if (eval { require Parse::CPAN::Meta; 1 }) {
        my $backend = eval { Parse::CPAN::Meta->yaml_backend };
        if ($backend && $backend->can('Load') && $backend->can('Dump')) {
            return ($backend->can('Load'), $backend->can('Dump'));
        }
    }
    die "Cannot merge META.yml files without a YAML reader/writer\n";
}

sub remove_man {
    my %args = _prepare_args(@_);
    my $base = $args{dist};
    _need_base($base, 'remove_man');
    my $scope = _open_base($base);
    opendir my $dh, 'blib' or die "Could not read directory 'blib': $!\n";
    for my $entry (sort readdir $dh) {
        next unless $entry =~ /\A(?:man\d*|html)\z/;
        my $path = "blib/$entry";
        File::Path::rmtree($path) if -d $path;
    }
    closedir $dh;
    _rebuild($base, 0);
    return;
}

# ---------------------------------------------------------------------------
# get_meta, contains_binaries, generate_blib_stub

sub get_meta {
    my %args = _prepare_args(@_);
    my $dist = $args{dist};
    return undef unless defined $dist && -f $dist && -r _;
    my $scope = _unpack_to_temp($dist, 1);
    my $meta = File::Spec->catfile('blib', 'META.yml');
    return undef unless -e $meta;
    return _read_file($meta);
}

sub contains_binaries {
    my %args = _prepare_args(@_);
    my $dist = $args{dist};
    return undef unless defined $dist && -f $dist && -r _;
    my $scope = _unpack_to_temp($dist, 1);
    return _holds_binaries(File::Spec->catdir('blib', 'arch')) ? 1 : 0;
}

sub generate_blib_stub {
    # The name as given: a default suffix added to it would read as its version.
    my $given = @_ == 1 ? $_[0] : {@_}->{dist};
    my %args = _prepare_args(@_);
    my $dist = $args{dist};
    my (undef, $pversion, $parch, $pperl) = parse_dist_name(@_ ? $given : $dist);
    my $name    = $args{name};
    my $version = defined $args{version} ? $args{version} : $pversion;
    my $suffix  = $args{suffix};
    $suffix = "$parch-$pperl" if !defined $suffix && defined $parch && defined $pperl;
    ($suffix = _default_suffix()) =~ s/\.qor\z// unless defined $suffix;
    unless (defined $name && defined $version) {
        my $shown = defined $given ? $given : defined $dist ? $dist : '';
        warn "Could not determine distribution meta information from distribution name '$shown'\n";
        return;
    }
    $suffix =~ s/\.qor\z//;
    unless (-e 'META.yml') {
        open my $fh, '>', 'META.yml' or die "Could not open META.yml file for writing: $!\n";
        print {$fh} _meta_lines($name, $version, "$name-$version-$suffix.qor");
        close $fh or die "Could not open META.yml file for writing: $!\n";
    }
    for my $d ('blib', 'blib/lib', 'blib/script') {
        next if -d $d;
        mkdir $d or die "Could not create directory '$d': $!\n";
    }
    return 1;
}

1;
