package QOR::Test::RuntimeApp;
use strict;
use warnings;
use QOR::Test::Run ();
use Exporter 'import';
use Config;
use File::Path ();
use File::Spec;
use Archive::Zip qw(:ERROR_CODES :CONSTANTS);
use QOR::Test::Env qw(source_dir);

# A small test application for the runtime library: an entry script from the
# template, an application script, a pure-Perl module and a module with a
# native part, QORTest::Native, which exists nowhere but in these archives.

our @EXPORT_OK = qw(native_library app_members write_zip app_zip run_cmd entry_script parse_output);

my $DLEXT = $Config{dlext};

our $PURE_PM = <<'EOF';
package QORTest::Pure;
use strict;
use warnings;
sub hello { return 'hello from the archive' }
1;
EOF

our $NATIVE_PM = <<'EOF';
package QORTest::Native;
use strict;
use warnings;
require DynaLoader;
our @ISA = ('DynaLoader');
__PACKAGE__->bootstrap;
1;
EOF

# Prints what the runtime library did, one "key=value" per line. The first
# argument picks a failure to show instead.
our $APP_PL = <<'EOF';
use strict;
use warnings;
my $mode = @ARGV ? shift @ARGV : 'run';
die "_TK_EXIT_(3)\n" if $mode eq 'tk-exit';
die "app failed" if $mode eq 'die';
if ($mode eq 'core') {    # a module that only the interpreter's own directories hold
    require Text::Abbrev;
    print "core=loaded\n";
}
if ($mode eq 'records') {    # every native library loaded, and the FullCache entries
    for my $i (0 .. $#DynaLoader::dl_modules) {
        print "loaded=$DynaLoader::dl_modules[$i] $DynaLoader::dl_shared_objects[$i]\n";
    }
    print "full=$_ $QOR::Heavy::FullCache{$_}\n" for sort grep { m{\Aauto/} } keys %QOR::Heavy::FullCache;
}
if ($mode eq 'nested') {    # a second use QOR while the application runs
    require QOR;
    QOR->import(shift @ARGV);
    require QORTest::Other;
    print "other=", QORTest::Other::name(), "\n";
}
require QORTest::Pure;
require QORTest::Native;
print "pure=", QORTest::Pure::hello(), "\n";
print "native=", QORTest::Native::answer(), "\n";
print "pure_inc=$INC{'QORTest/Pure.pm'}\n";
print "native_so=$DynaLoader::dl_shared_objects[-1]\n";
print "file=", __FILE__, "\n";
print "qor0=$ENV{QOR_0}\n";
print "extracted=", ($QOR::ArchivesExtracted{$ENV{QOR_PROGNAME}} // '-'), "\n";
print "args=@ARGV\n";
for my $entry (@INC) {
    my $text = !ref $entry ? $entry
        : $entry == \&QOR::find_qor ? 'hook:find_qor'
        : $entry == \&QOR::find_qor_last ? 'hook:find_qor_last'
        : "other:$entry";
    print "inc=$text\n";
}
EOF

# Builds the native library of QORTest::Native into $dir once; returns its path.
sub native_library {
    my ($dir) = @_;
    my $so = "$dir/Native.$DLEXT";
    return $so if -e $so;
    my @ccopts = (split(' ', $Config{ccflags}), "-I$Config{archlibexp}/CORE");
    my $source = File::Spec->catfile(source_dir(), 't', 'data', 'runtime-native.c');
    system($Config{cc}, '-shared', '-fPIC', '-o', $so, $source, @ccopts) == 0
        or die "can't build the test library from $source\n";
    return $so;
}

# The entry script template with the application's member name filled in.
sub entry_script {
    my ($app_member) = @_;
    my $path = File::Spec->catfile(source_dir(), 'script', 'main.pl');
    open my $fh, '<', $path or die "can't read $path: $!\n";
    my $text = do { local $/; <$fh> };
    $text =~ s/__QOR_APP_SCRIPT__/$app_member/g or die "no placeholder in $path\n";
    return $text;
}

# Member name -> content of the standard test application.
sub app_members {
    my ($dir) = @_;
    open my $so, '<:raw', native_library($dir) or die "can't read the test library: $!\n";
    my $native = do { local $/; <$so> };
    return (
        'script/main.pl' => entry_script('script/app.pl'),
        'script/app.pl' => $APP_PL,
        'lib/QORTest/Pure.pm' => $PURE_PM,
        'lib/QORTest/Native.pm' => $NATIVE_PM,
        "lib/auto/QORTest/Native/Native.$DLEXT" => $native,
    );
}

# Writes a zip of the given members (name -> content, in sorted order; a
# name ending in "/" is a directory).
sub write_zip {
    my ($path, %members) = @_;
    my $zip = Archive::Zip->new;
    for my $name (sort keys %members) {
        if ($name =~ m{/\z}) {
            $zip->addDirectory($name);
            next;
        }
        my $member = $zip->addString($members{$name}, $name);
        $member->desiredCompressionMethod(COMPRESSION_DEFLATED);
        $member->unixFileAttributes(0644);
    }
    $zip->writeToFileNamed($path) == AZ_OK or die "can't write $path\n";
    return $path;
}

# The standard application, with members added or replaced (undef removes).
sub app_zip {
    my ($path, $dir, %change) = @_;
    my %members = (app_members($dir), %change);
    delete @members{ grep { !defined $members{$_} } keys %members };
    return write_zip($path, %members);
}

# Runs a command with changes to the environment (undef removes a name);
# returns (status, stdout, stderr).
sub run_cmd {
    my ($env, @cmd) = @_;
    return QOR::Test::Run::run_cmd(\@cmd, env => $env);
}

# "key=value" lines into key -> value; inc, loaded and full -> every value.
sub parse_output {
    my ($text) = @_;
    my %out;
    for my $line (split /\n/, $text) {
        my ($k, $v) = $line =~ /\A(\w+)=(.*)\z/ or next;
        push @{ $out{$k} }, $v;
    }
    $out{$_} = $out{$_}[-1] for grep { !/\A(?:inc|loaded|full)\z/ } keys %out;
    return \%out;
}

1;
