package QOR::Heavy;
use strict;
use warnings;
no warnings qw(once);    # DynaLoader and QOR variables are shared by name

# Native extensions out of the application archive. Loading this module loads
# nothing else: the replacements must be in place before any native load, and
# DynaLoader itself is loaded only by _init_dynaloader.

our $VERSION = '0.12';

# Logical library name (auto/Foo/Bar/Bar.so) <-> extracted file. The bootstrap
# enters the libraries of the FILE records; _bootstrap adds those it extracts.
our %FullCache;
# Module path -> in-memory record; filled and read by the bootstrap only.
our %ModuleCache;

my ($bootstrap, $dl_findfile);    # DynaLoader's own; set once installed
my $cache_key;                    # logical name of the library being loaded
my $is_insensitive_fs = _detect_insensitive_fs();

sub _size_or_minus_one {
    my ($path) = @_;
    my $size = -s $path;
    return $size ? $size : -1;
}

# True when the program file is found under its lower- and upper-case names
# with the same size.
sub _detect_insensitive_fs {
    my $size = _size_or_minus_one($0);
    return 0 if $size < 0;
    return _size_or_minus_one(lc $0) == $size && _size_or_minus_one(uc $0) == $size;
}

# Installs the replacements of DynaLoader's bootstrap, dl_findfile and
# dl_expandspec, once. Without dynamic loading it changes nothing.
sub _init_dynaloader {
    return if $bootstrap;
    eval { require DynaLoader; DynaLoader::dl_findfile(); 1 } or return;
    $bootstrap = \&DynaLoader::bootstrap;
    $dl_findfile = \&DynaLoader::dl_findfile;
    no warnings qw(redefine prototype);
    *DynaLoader::dl_expandspec = sub { return };
    *DynaLoader::bootstrap = \&_bootstrap;
    *DynaLoader::dl_findfile = \&_dl_findfile;
    return;
}

# auto/<module path>/<last part>.<dlext>, as DynaLoader names it.
sub _logical_name {
    my ($module) = @_;
    my @parts = split /::/, $module;
    my $file = $parts[-1];
    $file = DynaLoader::mod2fname(\@parts) if defined &DynaLoader::mod2fname;
    return 'auto/' . join('/', @parts) . "/$file.$DynaLoader::dl_dlext";
}

sub _bootstrap {
    my ($module) = @_;
    return unless defined $module && length $module;
    my $key = $cache_key = _logical_name($module);

    # A library of the FILE records: always the copy the bootstrap wrote, even
    # where the extracted tree holds another one under @INC.
    return _load_library($FullCache{$key}, @_) if $FullCache{$key};

    my $member = _archive_member(\@QOR::QOR_INC, $key);
    unless ($member) {
        # Not in the preferred archives: the normal search on disk, then the
        # fallback archives, then once more on disk to get DynaLoader's error.
        my $result = eval { $bootstrap->(@_) };
        return $result if !$@ && defined $result;
        $member = _archive_member(\@QOR::QOR_INC_LAST, $key);
        return $bootstrap->(@_) unless $member;
    }

    my $path = _dl_extract($member);
    $FullCache{$key} = $path;
    _extract_companions($member, $QOR::LastAccessedQOR);
    return _load_library($path, @_);
}

sub _archive_member {
    my ($list, $key) = @_;
    return unless defined &QOR::_find_qor_internals;
    return QOR::_find_qor_internals([@$list], undef, $key, 1);
}

# Loads one library file for a module and runs its boot function, as
# DynaLoader's own bootstrap does once it has found the file.
sub _load_library {
    my ($file, @args) = @_;
    my $module = $args[0];
    (my $bootname = "boot_$module") =~ s/\W/_/g;
    @DynaLoader::dl_require_symbols = ($bootname);

    my $flags_sub = $module->can('dl_load_flags') || \&DynaLoader::dl_load_flags;
    my $libref = DynaLoader::dl_load_file($file, $module->$flags_sub)
        or DynaLoader::croak("Can't load '$file' for module $module: " . DynaLoader::dl_error());
    push @DynaLoader::dl_librefs, $libref;

    my $symbol = DynaLoader::dl_find_symbol($libref, $bootname)
        or DynaLoader::croak("Can't find '$bootname' symbol in $file\n");
    push @DynaLoader::dl_modules, $module;

    my $xs = DynaLoader::dl_install_xsub("${module}::bootstrap", $symbol, $file);
    push @DynaLoader::dl_shared_objects, $file;
    return &$xs(@args);
}

# The library being loaded answers every search while it has a cache entry.
sub _dl_findfile {
    if (defined $cache_key) {
        return $FullCache{$cache_key} if exists $FullCache{$cache_key};
        if ($is_insensitive_fs) {
            my $want = lc $cache_key;
            for my $key (keys %FullCache) {
                return $FullCache{$key} if lc $key eq $want;
            }
        }
    }
    return $dl_findfile->(@_);
}

# Other libraries in the directory of an extracted library (a dependency
# shipped beside it) are written beside its copy under their own names.
sub _extract_companions {
    my ($member, $zip) = @_;
    return unless $zip;
    my $name = $member->fileName;
    (my $dir = $name) =~ s{[^/]*\z}{};
    my $ext = $DynaLoader::dl_dlext;
    for my $other ($zip->members) {
        next if $other->isDirectory;
        my $other_name = $other->fileName;
        next if $other_name eq $name;
        next unless $other_name =~ m{\A/?\Q$dir\E([^/]*\.\Q$ext\E[^/]*)\z};
        _dl_extract($other, $1);
    }
    return;
}

sub _private_dir {
    return $ENV{QOR_TEMP} if defined $ENV{QOR_TEMP} && length $ENV{QOR_TEMP};
    require File::Spec;
    return File::Spec->tmpdir;
}

# The path of a complete copy of a zip member in the private directory:
# <crc>.<dlext> unless a name is given. A copy of the member's size is reused;
# a new one is written as <name>.<pid> and renamed into place.
sub _dl_extract {
    my ($member, $name) = @_;
    $name = sprintf('%08x.%s', $member->crc32, $DynaLoader::dl_dlext) unless defined $name;
    die "Refusing to extract archive member " . $member->fileName . " to \"$name\": not a plain file name\n"
        if $name =~ m{[/\\]} || $name eq '' || $name eq '.' || $name eq '..';

    my $target = _private_dir() . "/$name";
    return $target
        if !-l $target && -f _ && (stat _)[7] == $member->uncompressedSize;

    my $tempname = "$target.$$";
    require QOR;
    QOR::_write_member_file($member, $tempname, 0755)
        or die "Can't extract archive member " . $member->fileName . " to $tempname: $!\n";
    unless (rename $tempname, $target) {
        my $error = "$!";
        if (-e $target) {
            unlink $tempname;
            return $target;
        }
        unlink $tempname;
        die "can't rename $tempname to $target: $error\n";
    }
    return $target;
}

1;
