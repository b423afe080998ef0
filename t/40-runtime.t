use strict;
use warnings;
no warnings qw(once);
use Test::More;
use Config;
use Cwd ();
use File::Copy ();
use File::Find ();
use File::Path qw(make_path);
use Archive::Zip qw(:ERROR_CODES);
use Digest::SHA ();
use QOR::Test::Env qw(scratch_dir source_dir slurp spew fresh_dir);
use QOR::Test::RuntimeApp qw(app_zip write_zip run_cmd parse_output native_library app_members);

# The runtime library on the system perl: archives opened by use QOR, modules
# and native extensions served from them, the extracted tree, the setup modules.

my $root = Cwd::abs_path(scratch_dir());
my $lib = source_dir() . '/lib';
my $app = app_zip("$root/app.qor", $root);
my $so_key = "auto/QORTest/Native/Native.$Config{dlext}";
my %app_members = app_members($root);
my $so_crc = sprintf '%08x', Archive::Zip->new($app)->memberNamed("lib/$so_key")->crc32;

# Runs Perl code with the runtime library in a child; the code prints
# key=value lines.
sub run_lib {
    my ($env, $code, @args) = @_;
    my %env = (QOR_CLEAN => undef, QOR_PROGNAME => undef, %$env);
    return run_cmd(\%env, $^X, "-I$lib", '-e', $code, @args);
}

my $PRINT_LOADED = <<'EOF';
require QORTest::Pure;
require QORTest::Native;
print "pure=", QORTest::Pure::hello(), "\n";
print "native=", QORTest::Native::answer(), "\n";
print "pure_inc=$INC{'QORTest/Pure.pm'}\n";
print "so=$DynaLoader::dl_shared_objects[-1]\n";
print "cached=$QOR::Heavy::FullCache{'auto/QORTest/Native/Native.so'}\n";
EOF

subtest 'use QOR serves pure-Perl and native modules out of an archive' => sub {
    my @cases = (
        [ 'file name' => "use QOR '$app';" ],
        [ 'name without .qor' => "use QOR '$root/app';" ],
        [ 'file pattern' => "use QOR '$root/ap[p].q*';" ],
        [ 'reference to a string' =>
              "my \$bytes; BEGIN { open my \$f, '<:raw', '$app' or die; local \$/; \$bytes = <\$f> } use QOR \\\$bytes;" ],
        [ 'option hash' => "use QOR { file => '$app' };" ],
    );
    for my $case (@cases) {
        my ($label, $use) = @$case;
        my $d = fresh_dir($root);
        my ($status, $out, $err) = run_lib({ QOR_TEMP => $d }, "$use\n$PRINT_LOADED");
        is $status, 0, "$label: runs" or diag $err;
        my $got = parse_output($out);
        is $got->{pure}, 'hello from the archive', "$label: pure-Perl module";
        is $got->{native}, 42, "$label: native module";
        like $got->{pure_inc}, qr{\A\Q$d\E/[0-9a-f]{8}\.pm\z}, "$label: module reports its copy";
        is $got->{so}, "$d/$so_crc.$Config{dlext}", "$label: library copied as <crc>.$Config{dlext}";
        is $got->{cached}, $got->{so}, "$label: library entered in FullCache";
    }
};

subtest 'QOR_CLEAN: module copies are unique files, gone at exit' => sub {
    my $d = fresh_dir($root);
    my ($status, $out, $err) = run_lib({ QOR_TEMP => $d, QOR_CLEAN => 1 }, "use QOR '$app';\n$PRINT_LOADED");
    is $status, 0 or diag $err;
    my $copy = parse_output($out)->{pure_inc};
    like $copy, qr{\A\Q$d\E/\w{10}\z}, 'ten random characters';
    ok !-e $copy, 'removed at exit';
    ok !(grep { m{/\w{10}\z} } glob "$d/*"), 'no copy left behind';

    $d = fresh_dir($root);
    ($status, $out, $err) = run_lib({ QOR_TEMP => $d, QOR_CLEAN => 1 }, "use QOR '$app'; require QORTest::Pure;"
        . ' my $pid = fork // die; exit 0 unless $pid; waitpid $pid, 0;'
        . ' print "copy=$INC{q{QORTest/Pure.pm}}\nkept=", (-e $INC{q{QORTest/Pure.pm}} ? 1 : 0), "\n";');
    is $status, 0 or diag $err;
    is parse_output($out)->{kept}, 1, "a forked child's exit leaves its parent's copies";
    ok !-e parse_output($out)->{copy}, "... which go at the parent's exit";
};

subtest 'native libraries: FullCache, cached copies, plain search, companions' => sub {
    my $built = native_library($root);

    my $d = fresh_dir($root);
    my $copy = "$d/from-records.so";
    File::Copy::copy($built, $copy) or die "copy: $!";
    my ($status, $out, $err) = run_lib({ QOR_TEMP => $d },
        "use QOR '$app'; \$QOR::Heavy::FullCache{'$so_key'} = '$copy';\n$PRINT_LOADED");
    is $status, 0 or diag $err;
    is parse_output($out)->{so}, $copy, 'a FullCache entry wins over the archive';
    ok !-e "$d/$so_crc.$Config{dlext}", 'nothing extracted for it';

    $d = fresh_dir($root);
    my $cached = "$d/$so_crc.$Config{dlext}";
    File::Copy::copy($built, $cached) or die "copy: $!";
    my $inode = (stat $cached)[1];
    ($status, $out, $err) = run_lib({ QOR_TEMP => $d }, "use QOR '$app';\n$PRINT_LOADED");
    is $status, 0 or diag $err;
    is parse_output($out)->{so}, $cached, 'a copy of the right size is used';
    is((stat $cached)[1], $inode, '... without being written again');

    spew($cached, 'short');
    ($status, $out, $err) = run_lib({ QOR_TEMP => $d }, "use QOR '$app';\n$PRINT_LOADED");
    is $status, 0 or diag $err;
    is -s $cached, -s $built, 'a copy of another size is replaced';

    my $disk = "$root/disk";
    make_path("$disk/QORTest", "$disk/auto/QORTest/Native");
    spew("$disk/QORTest/Native.pm", $QOR::Test::RuntimeApp::NATIVE_PM);
    File::Copy::copy($built, "$disk/$so_key") or die "copy: $!";
    ($status, $out, $err) = run_lib({ QOR_TEMP => fresh_dir($root) },
        "use QOR; use lib '$disk'; require QORTest::Native; print qq{so=\$DynaLoader::dl_shared_objects[-1]\\n}");
    is $status, 0 or diag $err;
    is parse_output($out)->{so}, "$disk/$so_key", 'a library in no archive loads from disk';

    ($status, $out, $err) = run_lib({ QOR_TEMP => fresh_dir($root) },
        "use QOR; use lib '$disk'; unlink '$disk/$so_key'; require QORTest::Native;");
    isnt $status, 0, 'a library found nowhere fails';
    like $err, qr/Can't locate loadable object for module QORTest::Native in \@INC/, "... with DynaLoader's message";

    $d = fresh_dir($root);
    my $with_companion = app_zip("$root/companion.qor", $root,
        'lib/auto/QORTest/Native/libqortest-extra.so.1' => 'companion',
        'lib/auto/QORTest/Other/Other.so' => 'not beside it');
    ($status, $out, $err) = run_lib({ QOR_TEMP => $d }, "use QOR '$with_companion';\n$PRINT_LOADED");
    is $status, 0 or diag $err;
    is slurp("$d/libqortest-extra.so.1"), 'companion', 'a library beside the extension is written beside its copy';
    ok !-e "$d/Other.so", 'a library of another directory is not';
};

subtest '_extract_inc: lock, canary, once per canary' => sub {
    require QOR;
    my $d = fresh_dir($root);
    local $QOR::SetupTemp::QORTemp = $d;
    local @INC = @INC;
    my $inc = QOR::_extract_inc($app);
    is $inc, "$d/inc", 'returns the tree';
    is slurp("$inc/$_"), $app_members{$_}, "extracted $_" for sort keys %app_members;
    is_deeply [ @INC[0, 1] ], [ "$inc/lib", $inc ], 'tree library directories lead @INC';
    ok -f "$d/inc.lock" && -z _, 'empty inc.lock';
    my $canary = "$d/_CANARY_.txt";
    like slurp($canary), qr/\AThis file is used as "canary in the coal mine" to detect when \n/, 'canary text';
    cmp_ok((stat $canary)[9], '<', (stat "$inc/script/app.pl")[9] - 3600, 'canary back-dated, older than the tree');
    is $QOR::ArchivesExtracted{$app}, $inc, 'recorded in %ArchivesExtracted';

    spew("$inc/lib/QORTest/Pure.pm", 'changed');
    QOR::_extract_inc($app);
    is slurp("$inc/lib/QORTest/Pure.pm"), 'changed', 'a second call extracts nothing';
    is scalar(grep { $_ eq "$inc/lib" } @INC), 1, '... and adds no @INC entry twice';

    unlink $canary;
    QOR::_extract_inc($app);
    is slurp("$inc/lib/QORTest/Pure.pm"), $QOR::Test::RuntimeApp::PURE_PM, 'canary deleted: extracted again';
    ok -e $canary, '... and the canary is back';

    spew("$inc/lib/QORTest/Pure.pm", 'kept');
    chmod 0444, "$inc/lib/QORTest/Pure.pm";
    unlink $canary;
    QOR::_extract_inc($app);
    is slurp("$inc/lib/QORTest/Pure.pm"), 'kept', 'a read-only file survives the extraction, whoever runs it';
    chmod 0644, "$inc/lib/QORTest/Pure.pm";
    my @leftover;
    File::Find::find(sub { push @leftover, $File::Find::name if /\.\d+\z/ }, $d);
    is_deeply \@leftover, [], 'no <name>.<pid> file left';
};

subtest '_extract_inc writes only below the tree' => sub {
    require QOR;
    my @bad = ('../escaped', '/abs-qor-test', 'a/../../escaped2', 'lib/../../../escaped3');
    for my $name (@bad) {
        my $d = fresh_dir($root);
        local $QOR::SetupTemp::QORTemp = $d;
        my $zip = write_zip("$root/bad.qor", 'lib/Ok.pm' => "1;\n", $name => 'evil');
        ok !eval { QOR::_extract_inc($zip); 1 }, "$name: refused";
        like $@, qr/\ARefusing to extract "\Q$name\E" from "\Q$zip\E": an archive member must not have an absolute name or a "\.\." component/,
            "$name: message names the member";
        ok !-e "$d/inc", "$name: nothing extracted";
    }
    ok !-e "$root/escaped" && !-e '/abs-qor-test', 'nothing written outside';

    my $d = fresh_dir($root);
    local $QOR::SetupTemp::QORTemp = $d;
    my $outside = "$root/outside";
    make_path($outside, "$d/inc/script");
    spew("$outside/victim", 'keep');
    symlink $outside, "$d/inc/lib" or die "symlink: $!";
    symlink "$outside/victim", "$d/inc/script/app.pl" or die "symlink: $!";
    local @INC = @INC;
    QOR::_extract_inc($app);
    ok !-l "$d/inc/lib" && -d _, 'a planted directory link is replaced by a directory';
    ok !-l "$d/inc/script/app.pl" && -f _, 'a planted file link is replaced by the file';
    is slurp("$d/inc/script/app.pl"), $app_members{'script/app.pl'}, '... with the member content';
    is_deeply [ map { s{.*/}{}r } glob "$outside/*" ], ['victim'], 'nothing written through the links';
    is slurp("$outside/victim"), 'keep', 'the link target is untouched';

    $d = fresh_dir($root);
    $QOR::SetupTemp::QORTemp = $d;
    symlink "$outside/victim", "$d/inc.lock" or die "symlink: $!";
    ok !eval { QOR::_extract_inc($app); 1 }, 'a linked inc.lock is refused';
    like $@, qr/\Acan't open "\Q$d\E\/inc\.lock": /, '... with the open message';
    is slurp("$outside/victim"), 'keep', '... and its target is untouched';
};

subtest 'unqor, _first_member, read_file, qor_handle, find_qor' => sub {
    require QOR;
    my $d = fresh_dir($root);
    local $QOR::SetupTemp::QORTemp = $d;
    local $ENV{QOR_CLEAN};
    local @INC = @INC;

    is_deeply [ QOR::unqor($app) ], [$app], 'an archive name gives itself';
    isa_ok QOR::qor_handle($app), 'Archive::Zip::Archive';
    is QOR::unqor($app, 'QORTest/Pure.pm', 1)->fileName, 'lib/QORTest/Pure.pm', 'member only';
    my $fh = QOR::unqor($app, 'QORTest/Pure.pm');
    is do { local $/; <$fh> }, $QOR::Test::RuntimeApp::PURE_PM, 'a handle on the copy';
    my $crc = sprintf '%08x', QOR::unqor($app, 'QORTest/Pure.pm', 1)->crc32;
    is $QOR::LastTempFile, "$d/$crc.pm", 'copy named <crc>.pm';
    is_deeply [ QOR::unqor($app, 'No/Such.pm') ], [], 'a missing member gives nothing';
    is_deeply [ QOR::unqor("$root/none.qor") ], [], 'a missing archive gives nothing';
    spew("$root/notzip.qor", 'not a zip');
    is_deeply [ QOR::unqor("$root/notzip.qor") ], [], 'a file that is no zip gives nothing';

    is QOR::read_file('script/app.pl'), $app_members{'script/app.pl'}, 'read_file';
    is QOR::read_file('script/none.pl'), undef, 'read_file of a missing member';

    my @order = ('lib/F.pm', 'arch/F.pm', "$Config{archname}/F.pm", "$Config{version}/F.pm",
        "$Config{version}/$Config{archname}/F.pm", 'F.pm');
    for my $i (0 .. $#order) {
        my $zip = write_zip("$root/order$i.qor", map { $_ => "# $_\n1;\n" } @order[ $i .. $#order ]);
        is QOR::unqor($zip, 'F.pm', 1)->fileName, $order[$i], "member search takes $order[$i] first";
    }

    my $bytes = slurp(write_zip("$root/tk.qor", 'lib/Tk/Thing.pm' => "1;\n", 'lib/Str/Thing.pm' => "1;\n"));
    my $ref = \$bytes;
    local @QOR::QOR_INC = ($ref);
    local %INC = %INC;
    my ($handle) = QOR::find_qor(undef, 'Str/Thing.pm');
    is do { local $/; <$handle> }, "1;\n", 'find_qor serves a module of an archive given as a string';
    is $INC{'Str/Thing.pm'}, $QOR::LastTempFile, '... and %INC names its copy';
    ok QOR::find_qor(undef, 'Tk/Thing.pm'), 'find_qor serves a Tk module';
    ok !exists $INC{'Tk/Thing.pm'}, '... and leaves %INC to the interpreter';
    is_deeply [ QOR::find_qor(undef, 'No/Such.pm') ], [], 'find_qor declines a missing module';
    is $QOR::QOR_INC{$ref}{'Str/Thing.pm'}, 1, '%QOR_INC records the served module';
};

subtest 'import options and the features this system has no client for' => sub {
    require QOR;
    local $QOR::SetupTemp::QORTemp = fresh_dir($root);
    local @INC = @INC;
    my @cases = (
        [ { repository => 'x', file => $app } => qr/\AInvalid QOR loading options\. Cannot have a 'repository' and 'file' option at the same time\./ ],
        [ { file => $app, install => 1 } => qr/\AInvalid QOR loading options\. Cannot combine 'file' and 'install' options\./ ],
        [ { file => $app, upgrade => 1 } => qr/\AInvalid QOR loading options\. Cannot combine 'file' and 'upgrade' options\./ ],
        [ {} => qr/\AInvalid QOR loading options\. Need at least one of 'file' or 'repository' options\./ ],
        [ { file => undef } => qr/\ACannot load undefined QOR archive/ ],
        [ { repository => 'https://example.invalid/repo' } => qr/\ACannot use QOR repositories: the client module QOR::Repository::Client is not installed/ ],
        [ { file => 'http://example.invalid/a.qor' } => qr/\ARefusing to fetch QOR archive 'http:\/\/example\.invalid\/a\.qor': only https:\/\/ and file:\/\/ URLs are accepted/ ],
        [ { file => $app, run => 'none' } => qr/\ACannot run script 'none' from QOR file '\Q$app\E'\. Script couldn't be found in QOR file\./ ],
    );
    for my $case (@cases) {
        my ($opt, $want) = @$case;
        ok !eval { QOR->import($opt); 1 }, join(',', sort keys %$opt) . ': refused';
        like $@, $want, '... with its message';
    }

    local @QOR::QOR_INC_LAST;
    QOR->import({ file => $app, fallback => 1 });
    is_deeply \@QOR::QOR_INC_LAST, [$app], 'fallback archives go to @QOR_INC_LAST';
};

subtest 'option hash with run, archive given as a URL, reload_libs' => sub {
    my $d = fresh_dir($root);
    my ($status, $out, $err) = run_lib({ QOR_TEMP => $d }, "use QOR { file => '$app', run => 'app' };", 'run', 'x');
    is $status, 0, 'run: status 0' or diag $err;
    my $got = parse_output($out);
    is $got->{native}, 42, 'run: the script loads its modules';
    is $got->{file}, "$d/inc/script/app.pl", 'run: the script runs from the extracted tree';
    is $got->{qor0}, $got->{file}, 'run: QOR_0 names it';

    ($status, $out, $err) = run_lib({ QOR_TEMP => fresh_dir($root) }, "use QOR { file => '$app', run => 'app' };", 'tk-exit');
    is $status, 3, 'run: _TK_EXIT_(3) gives status 3';
    is $err, '', '... silently';

    my $cache = "$root/download";
    ($status, $out, $err) = run_lib({ QOR_TEMP => fresh_dir($root), QOR_CACHE => $cache }, "use QOR 'file://$app';\n$PRINT_LOADED");
    is $status, 0, 'URL: runs' or diag $err;
    is parse_output($out)->{native}, 42, 'URL: modules served from the download';
    (my $local = "file://$app") =~ s/([^A-Za-z0-9_.])/sprintf('%%%02X', ord $1)/ge;
    ok -f "$cache/$local", 'URL: the download is named after the URL';

    ($status, $out, $err) = run_lib({ QOR_TEMP => fresh_dir($root) }, <<"EOF");
use QOR '$app';
require QORTest::Pure;
no warnings 'redefine';
*QORTest::Pure::hello = sub { 'patched' };
QOR::reload_libs();
print "hello=", QORTest::Pure::hello(), "\\n";
EOF
    is $status, 0 or diag $err;
    is parse_output($out)->{hello}, 'hello from the archive', 'reload_libs loads the modules again';
};

subtest 'shared libraries and library search variables on opening' => sub {
    my $shlib = app_zip("$root/shlib.qor", $root,
        "shlib/$Config{archname}/libqortest.so.1" => 'shared library',
        "shlib/$Config{archname}/readme.txt" => 'no library',
        'shlib/other-arch/libother.so' => 'other architecture');
    my $code = <<'EOF';
print "$_=$ENV{$_}\n" for qw(LD_LIBRARY_PATH LIBRARY_PATH PATH);
EOF
    my $d = fresh_dir($root);
    my $path = "/usr/bin:/bin:$d";
    my ($status, $out, $err) = run_lib({ QOR_TEMP => $d, LD_LIBRARY_PATH => '/x', LIBRARY_PATH => undef, PATH => $path },
        "use QOR '$shlib';\n$code");
    is $status, 0 or diag $err;
    is slurp("$d/libqortest.so.1"), 'shared library', 'a library of this architecture is extracted';
    ok !-e "$d/readme.txt" && !-e "$d/libother.so", 'other members are not';
    my $got = parse_output($out);
    is $got->{LD_LIBRARY_PATH}, "/x:$d", 'a set variable gets the private directory appended';
    is $got->{LIBRARY_PATH}, $d, 'an unset variable is set to it';
    is $got->{PATH}, $path, 'a variable that holds it already is unchanged';

    $d = fresh_dir($root);
    ($status, $out, $err) = run_lib({ QOR_TEMP => $d }, "use QOR { file => '$shlib', no_shlib_unpack => 1 };");
    is $status, 0 or diag $err;
    ok !-e "$d/libqortest.so.1", 'no_shlib_unpack: nothing extracted';
};

subtest 'QOR::SetupTemp and QOR::SetupProgname' => sub {
    my $user = unpack 'H*', scalar getpwuid $>;
    my $show = 'use QOR::SetupTemp; QOR::SetupTemp::set_qor_temp_env(); '
        . 'print "temp=$QOR::SetupTemp::QORTemp\nclean=", $ENV{QOR_CLEAN} // "unset", "\npid=$$\n";';
    my %no_base = map { $_ => undef } qw(QOR_TEMP QOR_TMPDIR TEMPDIR TEMP TMP QOR_CLEAN);

    my ($status, $out, $err) = run_lib({ QOR_TEMP => "$root/given\nsecond line" }, $show);
    my $got = parse_output($out);
    is $got->{temp}, "$root/given", 'QOR_TEMP given: its first line';
    is $got->{clean}, 'unset', '... QOR_CLEAN untouched';
    ok !-e "$root/given", '... nothing created';

    my $base = "$root/base";
    mkdir $base;
    ($status, $out, $err) = run_lib({ %no_base, TMPDIR => $base, QOR_CLEAN => 1 }, $show);
    $got = parse_output($out);
    is $got->{temp}, "$base/qor-$user/temp-$got->{pid}", 'QOR_CLEAN: a throw-away directory';
    ok -d $got->{temp}, '... created';
    is((stat "$base/qor-$user")[2] & 07777, 0700, '... below a private per-user directory');

    ($status, $out, $err) = run_lib({ %no_base, TMPDIR => $base, QOR_PROGNAME => $app }, $show);
    $got = parse_output($out);
    my $sha = Digest::SHA->new(1)->addfile($app, 'b')->hexdigest;
    is $got->{temp}, "$base/qor-$user/cache-$sha", 'cache directory named after the SHA-1 of the program';
    is $got->{clean}, 'unset', '... QOR_CLEAN stays unset';

    my $open = "$root/open";
    make_path("$open/qor-$user");
    chmod 0755, "$open/qor-$user";
    ($status, $out, $err) = run_lib({ %no_base, TMPDIR => $open }, $show);
    isnt $status, 0, 'a per-user directory open to others is refused';
    like $err, qr/private subdirectory \Q$open\E\/qor-$user is unsafe \(please remove it and retry your operation\)/, '... with the warning';
    like $err, qr/unable to create cache directory/, '... and the failure';

    make_path("$root/bin1", "$root/bin2");
    spew("$root/bin1/qor-test-prog", '#!/bin/sh');
    spew("$root/bin2/qor-test-prog", '#!/bin/sh');
    my $prog = 'use QOR::SetupProgname; QOR::SetupProgname::set_progname(); print "prog=$QOR::SetupProgname::Progname\n";';
    my @cases = (
        [ { PATH => "$root/bin1:$root/bin2" } => "$root/bin1/qor-test-prog", 'the first PATH entry' ],
        [ { PATH => "$root/bin1:$root/bin2", QOR_TEMP => "$root/bin1" } => "$root/bin2/qor-test-prog", 'QOR_TEMP skipped on PATH' ],
        [ { PATH => "$root/none:$root/bin2/" } => "$root/bin2/qor-test-prog", 'a trailing / of a PATH entry' ],
    );
    for my $case (@cases) {
        my ($env, $want, $label) = @$case;
        ($status, $out, $err) = run_lib({ QOR_PROGNAME => "qor-test-prog\n", %$env }, $prog);
        is parse_output($out)->{prog}, $want, $label;
    }
};

subtest 'QOR END block removes an empty throw-away directory' => sub {
    my $d = fresh_dir($root);
    my ($status, $out, $err) = run_lib({ QOR_TEMP => $d, QOR_CLEAN => 1 }, 'use QOR;');
    is $status, 0 or diag $err;
    ok !-e $d, 'empty: removed';
    $d = fresh_dir($root);
    spew("$d/keep", 'x');
    ($status, $out, $err) = run_lib({ QOR_TEMP => $d, QOR_CLEAN => 1 }, 'use QOR;');
    is $status, 0 or diag $err;
    ok -e "$d/keep", 'not empty: left to the bootstrap';
};

done_testing;
