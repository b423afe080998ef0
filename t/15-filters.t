use strict;
use warnings;
use Test::More;
use File::Path qw(make_path);
use File::Basename qw(dirname);
use File::Spec;
use Config;
use QOR::Test::Env qw(source_dir scratch_dir slurp spew);
use QOR::Filter;
use QOR::Filter::PodStrip;
use QOR::Filter::PatchContent;

my $BOM = "\xEF\xBB\xBF";
my $fixtures = File::Spec->catdir(source_dir(), 't', 'data', 'filters');

sub pod_strip {
    my ($text, $filename) = @_;
    QOR::Filter::PodStrip->new->apply(\$text, $filename);
    return $text;
}

sub patch {
    my ($text, $name) = @_;
    QOR::Filter::PatchContent->new->apply(\$text, "/src/$name", $name);
    return $text;
}

# Runs the system perl with @args; returns its status and its standard
# output and error together.
sub run_perl {
    my (@args) = @_;
    my $pid = open(my $fh, '-|') // die "can't fork: $!";
    if (!$pid) {
        open STDERR, '>&', \*STDOUT or die "can't redirect stderr: $!";
        exec $^X, @args or die "can't run $^X: $!";
    }
    my $out = do { local $/; <$fh> };
    close $fh;
    return ($? >> 8, $out);
}

# Follows the "#line" directives of a stripped text as the interpreter does
# and returns the first code line that does not stand at its original line
# number, or nothing when every one does.
sub misplaced_line {
    my ($original, $stripped) = @_;
    s/^__DATA__\r?\n.*//ms for $original, $stripped;
    my @want = split /\n/, $original, -1;
    my $number = 1;
    for my $line (split /\n/, $stripped, -1) {
        if ($line =~ /^#\s*line\s+(\d+)/) {
            $number = $1;
            next;
        }
        my $at = $want[$number - 1];
        return "line $number: '$line'" if $line =~ /\S/ && (!defined $at || $at ne $line);
        $number++;
    }
    return;
}

subtest 'documentation stripping' => sub {
    my @cases = (
        # [what, text, file name, stripped text]
        ['text opening with documentation gets a leading line feed',
         "=head1 NAME\n\nFoo\n\n=cut\n\nsub f { 1 }\n", 'Foo.pm',
         qq{#line 1 "Foo.pm"\n\n#line 6\n\nsub f { 1 }\n}],
        ['block between code lines',
         "my \$x = 1;\n\n=pod\n\ntext\n\n=cut\nmy \$y = 2;\n", undef,
         "my \$x = 1;\n\n#line 8\nmy \$y = 2;\n"],
        ['the "#!" line stays first',
         "#!/usr/bin/perl\n=head1 X\n=cut\nprint 1;\n", 's.pl',
         qq{#!/usr/bin/perl\n#line 2 "s.pl"\n#line 4\nprint 1;\n}],
        ['text after __DATA__ comes back unchanged',
         "sub f {}\n=pod\n\n=cut\n__DATA__\n=head1 kept\n\ntext\n=cut\n", undef,
         "sub f {}\n__DATA__\n=head1 kept\n\ntext\n=cut\n"],
        ['__DATA__ line ending in a carriage return',
         "1;\n__DATA__\r\n=pod\n", undef, "1;\n__DATA__\r\n=pod\n"],
        ['documentation after __END__ goes',
         "1;\n__END__\n\n=head1 NAME\n\nx\n\n=cut\n", undef, "1;\n__END__\n\n"],
        ['words after "=cut" are documentation, as the interpreter reads them',
         "a();\n=head1 X\n=cut trailing words\nb();\n", undef, "a();\n#line 4\nb();\n"],
        ['"=cutting" does not end a block, "=cut2" does',
         "a();\n=pod\n=cutting\nb();\n=cut2\nc();\n", undef, "a();\n#line 6\nc();\n"],
        ['adjacent blocks',
         "a();\n=head1 A\n=cut\n=head2 B\n\n=cut\nb();\n", undef, "a();\n#line 7\nb();\n"],
        ['a block without "=cut" runs to the end',
         "a();\n=head1 A\nrest\n", undef, "a();\n"],
        ['"=encoding" opens a block',
         "=encoding utf8\n\n=head1 NAME\n\n=cut\nx();\n", undef, "\n#line 6\nx();\n"],
        ['a lone "=cut" opens a block, as the interpreter reads it',
         "a();\n=cut\nhidden();\n=cut\nb();\n", undef, "a();\n#line 5\nb();\n"],
        ['any command opens a block',
         "a();\n=for comment\n=begin x\n\n=end x\n=cut\nb();\n", undef, "a();\n#line 7\nb();\n"],
        ['carriage returns are kept',
         "a();\r\n=pod\r\n\r\n=cut\r\nb();\r\n", undef, "a();\r\n#line 5\r\nb();\r\n"],
        ['indented commands and "=" without a letter are code',
         "my \$x\n= 1;\n  =head1 not\n=1;\n", undef, "my \$x\n= 1;\n  =head1 not\n=1;\n"],
        ['here-documents are code',
         "my \@p = split /\\n\\n/, <<'=back';\n\n=over\n\n=item a\n\n=back\nf();\n=pod\n\n=cut\ng();\n",
         undef,
         "my \@p = split /\\n\\n/, <<'=back';\n\n=over\n\n=item a\n\n=back\nf();\n#line 12\ng();\n"],
        ['two here-documents on one line, an indented one',
         "f(<<A, <<~\"B\");\n=head1 a\nA\n  =head1 b\n  B\n=pod\n=cut\ng();\n", undef,
         "f(<<A, <<~\"B\");\n=head1 a\nA\n  =head1 b\n  B\n#line 8\ng();\n"],
        ['a byte-order mark stays in front',
         "${BOM}#!perl\n=pod\n=cut\n1;\n", 'b.pl', qq{${BOM}#!perl\n#line 2 "b.pl"\n#line 4\n1;\n}],
        ['no documentation: only the file directive',
         "1;\n", 'X.pm', qq{#line 1 "X.pm"\n1;\n}],
        ['an empty file name adds no directive', "1;\n", '', "1;\n"],
        ['a name with a double quote is left out of the directive',
         "1;\n", 'a"b.pm', "#line 1\n1;\n"],
        ['a name with a line feed is left out of the directive',
         "1;\n", "x\nsystem('id');\n", "#line 1\n1;\n"],
    );
    for my $c (@cases) {
        my ($what, $text, $filename, $want) = @$c;
        is pod_strip($text, $filename), $want, $what;
    }
};

subtest 'the interpreter reports the original line numbers' => sub {
    my $dir = scratch_dir();
    my $script = File::Spec->catfile($fixtures, 'script.pl');
    my $text = slurp($script);
    for my $c (['script' => ''], ['script with a byte-order mark' => $BOM]) {
        my ($what, $bom) = @$c;
        my $original = spew("$dir/original.pl", $bom . $text);
        my $stripped = spew("$dir/stripped.pl", pod_strip($bom . $text, $original));
        my ($status, $want) = run_perl($original);
        my ($got_status, $got) = run_perl($stripped);
        is $got_status, $status, "$what: same status";
        is $got, $want, "$what: same messages and data";
        like $got, qr/after the second block at \Q$original\E line 22\./, "$what: a line after a block";
    }

    my $module = File::Spec->catfile($fixtures, 'Module.pm');
    spew("$dir/lib/Module.pm", pod_strip(slurp($module), $module));
    my $code = 'Module::where(); eval { Module::croaks() }; print STDERR $@';
    my (undef, $want) = run_perl("-I$fixtures", '-MModule', '-e', $code);
    my ($status, $got) = run_perl("-I$dir/lib", '-MModule', '-e', $code);
    is $status, 0, 'stripped module loads';
    is $got, $want, 'module opening with documentation: same messages';
    like $got, qr/croaks at \Q$module\E line 25\./, 'line after two blocks';
};

subtest 'real modules stay usable' => sub {
    my $dir = scratch_dir();
    my @modules = qw(Carp Exporter File::Spec::Unix Getopt::Long Archive::Zip
        CPAN::FirstTime Pod::Functions);
    # The interpreter's own libraries first: their copies keep their documentation.
    my @libraries = grep { defined } @Config{qw(privlibexp archlibexp vendorlibexp)}, @INC;
    for my $module (@modules) {
        (my $path = "$module.pm") =~ s{::}{/}g;
        my ($source) = grep { -f } map { "$_/$path" } @libraries;
        my $text = slurp($source);
        my $stripped = pod_strip($text, $source);
        my ($code) = split /^__DATA__\r?\n/m, $stripped;
        unlike $code, qr/^=[A-Za-z]/m, "$module: no documentation left"
            unless $module eq 'CPAN::FirstTime';    # it parses a here-document of it
        ok length($stripped) < length($text), "$module: shorter";
        is misplaced_line($text, $stripped), undef, "$module: every code line at its number";
        my $copy = spew("$dir/$path", $stripped);
        my ($status, $out) = run_perl('-c', $copy);
        is $status, 0, "$module: compiles" or diag $out;
    }
    # Prints "data" when Pod::Functions read its data section, then every
    # module that did not come from the stripped copies.
    my $probe = <<'EOT';
my ($dir, @modules) = @ARGV;
for my $module (@modules) { eval "require $module; 1" or die $@ }
print scalar(keys %Pod::Functions::Kinds) > 10 ? "data" : "no data";
for my $module (@modules) {
    (my $path = "$module.pm") =~ s{::}{/}g;
    print " $module" unless index($INC{$path}, "$dir/") == 0;
}
EOT
    my ($status, $out) = run_perl("-I$dir", '-e', $probe, $dir, @modules);
    is $status, 0, 'all load from the stripped copies';
    is $out, 'data', 'stripped copies were used, and the __DATA__ section read';
};

subtest 'patch table' => sub {
    my @cases = (
        # [name, text, patched text]
        ['AutoLoader.pm', q{$is_dosish = $^O eq 'dos';},
         q{$is_dosish = $^O eq 'cygwin' || $^O eq 'dos';}],
        ['MIME/Types.pm', q{File::Spec->catfile(dirname(__FILE__), 'types.db')},
         q{File::Spec->catfile($ENV{QOR_TEMP}, qw(inc lib MIME), 'types.db')}],
        ['Mozilla/CA.pm', q{my $f = File::Spec->catfile(dirname(__FILE__), "CA", "cacert.pem");},
         q{my $f = File::Spec->catfile($ENV{QOR_TEMP}, qw(inc lib Mozilla CA cacert.pem));}],
        ['Pod/Usage.pm', qq{\$a = \$0 unless 1;\n\$b = \$0;\n},
         qq{\$a = \$ENV{QOR_0} || \$0 unless 1;\n\$b = \$ENV{QOR_0} || \$0;\n}],
        ['Spreadsheet/ParseExcel.pm', "a();\n=cmmt\n\nsub x {\n=cut\n\nb();\n", "a();\nb();\n"],
        ['SQL/Parser.pm', "my \@dialects;\n",
         'my @dialects; require QOR; @dialects = map { m{SQL/Dialects/(\w+)\.pm} ? $1 : () } '
             . "\$QOR::LastAccessedQOR ? \$QOR::LastAccessedQOR->memberNames : ();\n"],
        ['Tk.pm', 'foreach $dir (@INC) {',
         'if (defined &QOR::unqor and my $qor_member = QOR::unqor($ENV{QOR_PROGNAME}, $file, 1, 1) '
             . '|| (defined $_[1] ? QOR::unqor($ENV{QOR_PROGNAME}, $_[1], 1, 1) : undef)) '
             . '{ (my $qor_name = $qor_member->fileName) =~ s{[/\\\\]}{_}g; '
             . 'return QOR::Heavy::_dl_extract($qor_member, $qor_name); } foreach $dir (@INC) {'],
        ['Tk/Widget.pm', 'if (defined($name=$INC{"$pkg.pm"})) {',
         'if (defined($name=$INC{"$pkg.pm"}) and !ref($name) and $name !~ m!^/loader/!) {'],
        ['Win32/API/Type.pm', "INIT {\n", "{\n"],
        ['Win32/SystemInfo.pm', qq{my \$dll .= "cpuspd.dll";\n},
         'my $dll = do { my $qor_member = QOR::unqor($ENV{QOR_PROGNAME}, "lib/Win32/cpuspd.dll", 1, 1) '
             . q{or die "Can't find lib/Win32/cpuspd.dll in the program's archive: $!\n"; }
             . '(my $qor_path = QOR::Heavy::_dl_extract($qor_member, "cpuspd.dll")) =~ tr{\\\\}{/}; $qor_path };'
             . "\n"],
        ['XSLoader.pm',
         "goto retry unless \$module and defined &dl_load_file;\n"
             . "goto \\&XSLoader::bootstrap_inherit unless \$module and defined &dl_load_file;\n",
         "goto retry;\ngoto \\&XSLoader::bootstrap_inherit;\n"],
        ['diagnostics.pm',
         "CONFIG: {\nif (eof(POD_DIAG)) { die }\nclose POD_DIAG;\nwhile (<POD_DIAG>) {\n",
         "CONFIG: if (0) {\nif (0 and eof(POD_DIAG)) { die }\n# close POD_DIAG;\nfor (do { require QOR; "],
        ['utf8_heavy.pl',
         "\$list ||= eval { \$caller->\$type(); };\n"
             . qq{croak("Can't find \$encoding character property definition via \$caller->\$type or \$file.pl");\n},
         "\$list = eval { \$caller->\$type(); };\n"
             . qq{croak("Can't find \$encoding character property definition via \$caller->\$type or \$file.pl") unless \$list;\n}],
    );
    is_deeply [sort map { $_->[0] } @cases], [sort(QOR::Filter::PatchContent::patched_names())],
        'a case for every entry of the table';
    for my $c (@cases) {
        my ($name, $text, $want) = @$c;
        my $got = patch($text, $name);
        if ($name eq 'diagnostics.pm') {
            is substr($got, 0, length $want), $want, $name;
            like $got, qr/split \/\(\?:\\r\?\\n\)\{2,\}\/.*\) \{\n\z/, "$name: reads paragraphs";
        } else {
            is $got, $want, $name;
        }
    }

    my $xs = "goto \\&XSLoader::bootstrap_inherit unless \$module and defined &dl_load_file;\n";
    is patch($xs, 'XSLOADER.PM'), "goto \\&XSLoader::bootstrap_inherit;\n", 'names compare without case';
    is patch($xs, 'Other.pm'), $xs, 'a module without patches is unchanged';
    is patch("print 1;\n", 'XSLoader.pm'), "print 1;\n", 'a text that does not match is unchanged';
    is patch("${BOM}print 1;\n", 'Other.pm'), "print 1;\n", 'a byte-order mark goes even without patches';
    is patch("print '$BOM';\n", 'Other.pm'), "print '$BOM';\n", 'only a leading byte-order mark goes';
    my $text = "${BOM}1;\n";
    my $ref = QOR::Filter::PatchContent->new->apply(\$text, 'x');
    is $ref, \$text, 'apply returns the reference it was given';
    is $text, "1;\n", 'without a name the mark still goes';
};

subtest 'patched modules compile and keep their line numbers' => sub {
    my $dir = scratch_dir();
    my @modules = (['XSLoader.pm' => 'XSLoader'], ['Pod/Usage.pm' => 'Pod::Usage'],
        ['diagnostics.pm' => 'diagnostics'], ['AutoLoader.pm' => 'AutoLoader']);
    for my $m (@modules) {
        my ($name, $module) = @$m;
        require $name;
        my $text = slurp($INC{$name});
        my $patched = patch($text, $name);
        isnt $patched, $text, "$module: patched";
        is(($patched =~ tr/\n//), ($text =~ tr/\n//), "$module: same number of lines");
        my ($status, $out) = run_perl('-c', spew("$dir/$name", $patched));
        is $status, 0, "$module: compiles" or diag $out;
    }

    # Modules that are not installed here: their patched code in context.
    my @snippets = (
        ['Tk.pm', <<'EOT', 'require strict; print Tk::findINC("strict.pm") eq $INC{"strict.pm"} ? "found" : "lost"'],
package Tk;
sub findINC {
    my $file = join('/', @_);
    my $dir;
    $file =~ s,::,/,g;
    foreach $dir (@INC) {
        my $path;
        return $path if (-e ($path = "$dir/$file"));
    }
    return undef;
}
1;
EOT
        ['Win32/SystemInfo.pm', <<'EOT', undef],
package Win32::SystemInfo;
sub cpu { my $dll = "/x/"; $dll .= "cpuspd.dll"; return $dll }
1;
EOT
        ['SQL/Parser.pm', <<'EOT', undef],
package SQL::Parser;
sub list { my @dialects; push @dialects, 'ANSI'; return @dialects }
1;
EOT
    );
    for my $s (@snippets) {
        my ($name, $text, $probe) = @$s;
        my $patched = patch($text, $name);
        isnt $patched, $text, "$name: patched";
        my $file = spew("$dir/snippet/$name", $patched);
        my ($status, $out) = run_perl('-c', $file);
        is $status, 0, "$name: compiles" or diag $out;
        next unless $probe;
        ($status, $out) = run_perl("-I$dir/snippet", '-e', "require '$name'; $probe");
        is $out, 'found', "$name: outside a packed program the search goes on as before";
    }
};

subtest 'patched modules at work' => sub {
    my $dir = scratch_dir();
    my $lib = "$dir/lib";

    # XSLoader hands every load to DynaLoader::bootstrap, which the runtime
    # library replaces.
    require XSLoader;
    spew("$lib/XSLoader.pm", patch(slurp($INC{'XSLoader.pm'}), 'XSLoader.pm'));
    my ($status, $out) = run_perl("-I$lib", '-e', <<'EOT');
require DynaLoader;
my $bootstrap = \&DynaLoader::bootstrap;
{ no warnings 'redefine'; *DynaLoader::bootstrap = sub { print "DynaLoader: $_[0]\n"; goto &$bootstrap } }
require XSLoader;
require Digest::MD5;
print "$INC{'XSLoader.pm'} ", Digest::MD5::md5_hex('abc'), "\n";
EOT
    is $out, "DynaLoader: Digest::MD5\n$lib/XSLoader.pm 900150983cd24fb0d6963f7d28e17f72\n",
        'XSLoader loads through DynaLoader::bootstrap';

    # The usage message comes from the script named by QOR_0.
    require Pod::Usage;
    spew("$lib/Pod/Usage.pm", patch(slurp($INC{'Pod/Usage.pm'}), 'Pod/Usage.pm'));
    my $script = spew("$dir/app.pl", "1;\n\n=head1 SYNOPSIS\n\napp --from-the-extracted-script\n\n=cut\n");
    {
        local $ENV{QOR_0} = $script;
        ($status, $out) = run_perl("-I$lib", '-MPod::Usage', '-e',
            'pod2usage(-exitval => "NOEXIT", -verbose => 0, -output => \*STDOUT)');
    }
    like $out, qr/app --from-the-extracted-script/, 'pod2usage reads the script of QOR_0';

    # The rest reads the program's archive through the runtime library.
    require Archive::Zip;
    my $zip = Archive::Zip->new;
    $zip->addString("=head1 NAME\n\nperldiag\n\n=over 4\n\n=item Use of uninitialized value%s\n\n"
        . "(W uninitialized) Explained by the archive.\n\n=back\n", 'lib/pod/perldiag.pod');
    $zip->addString("package SQL::Dialects::$_;\n1;\n", "lib/SQL/Dialects/$_.pm") for qw(ANSI CSV);
    $zip->addString("#define demo_width 1\n", 'lib/Tk/demo.xbm');
    $zip->addString("not a real library\n", 'lib/Win32/cpuspd.dll');
    my $program = "$dir/program.zip";
    $zip->writeToFileNamed($program) == Archive::Zip::AZ_OK() or die "can't write $program";
    mkdir "$dir/temp" or die "can't create $dir/temp: $!";

    require diagnostics;
    spew("$lib/diagnostics.pm", patch(slurp($INC{'diagnostics.pm'}), 'diagnostics.pm'));
    my %snippets = (
        'Tk.pm' => "package Tk;\nsub findINC {\n my \$file = join('/', \@_);\n my \$dir;\n"
            . " \$file =~ s,::,/,g;\n foreach \$dir (\@INC) {\n  my \$path;\n"
            . "  return \$path if (-e (\$path = \"\$dir/\$file\"));\n }\n return undef;\n}\n1;\n",
        'SQL/Parser.pm' => "package SQL::Parser;\nsub list { my \@dialects; return \@dialects }\n1;\n",
        'Win32/SystemInfo.pm' => "package Win32::SystemInfo;\n"
            . "sub cpu { my \$dll = '/nowhere/'; \$dll .= \"cpuspd.dll\"; return \$dll }\n1;\n",
    );
    spew("$lib/$_", patch($snippets{$_}, $_)) for keys %snippets;
    {
        local @ENV{qw(QOR_PROGNAME QOR_TEMP)} = ($program, "$dir/temp");
        ($status, $out) = run_perl("-I$lib", "-I" . File::Spec->catdir(source_dir(), 'lib'), '-e', <<'EOT');
require QOR;
require QOR::Heavy;
QOR::unqor($ENV{QOR_PROGNAME}, undef, 0, 1) or die "archive not opened\n";
require Tk;
require SQL::Parser;
require Win32::SystemInfo;
print 'tk: ', Tk::findINC('Tk/demo.xbm'), "\n";
print 'sql: ', join(',', sort(SQL::Parser::list())), "\n";
print 'cpuspd: ', Win32::SystemInfo::cpu(), "\n";
require diagnostics;
diagnostics->import;
my $x;
my $y = $x + 1;
EOT
    }
    is $status, 0, 'the patched modules run';
    like $out, qr/^tk: \Q$dir\E\/temp\/lib_Tk_demo\.xbm$/m, 'Tk: a file found in the archive is extracted';
    like $out, qr/^sql: ANSI,CSV$/m, 'SQL::Parser: dialects listed from the archive';
    like $out, qr/^cpuspd: \Q$dir\E\/temp\/cpuspd\.dll$/m, 'Win32::SystemInfo: library extracted';
    like $out, qr/Use of uninitialized value.*\n.*Explained by the archive\./,
        'diagnostics: explanation read from the archive';
    my $extracted = "$dir/temp/lib_Tk_demo.xbm";
    is -f $extracted ? slurp($extracted) : undef, "#define demo_width 1\n", 'Tk: the copy has the content';
};

subtest 'filter objects and the combined run' => sub {
    my $dir = scratch_dir();
    my $strip = QOR::Filter::PodStrip->new;
    isa_ok $strip, 'QOR::Filter::PodStrip';
    isa_ok $strip, 'QOR::Filter';
    is_deeply [@$strip], [], 'derived class made without names';

    my $both = QOR::Filter->new('PodStrip', 'PatchContent');
    is_deeply [@$both], ['PodStrip', 'PatchContent'], 'names kept in order';

    my $file = spew("$dir/XSLoader.pm",
        "${BOM}=head1 NAME\n\n=cut\ngoto \\&XSLoader::bootstrap_inherit unless \$module and defined &dl_load_file;\n");
    my $ref = $both->apply($file, 'XSLoader.pm');
    is $$ref, qq{#line 1 "$file"\n\n#line 4\ngoto \\&XSLoader::bootstrap_inherit;\n},
        'file read, stripped, then patched; the mark does not survive the directive';

    $ref = $both->apply($file);
    like $$ref, qr/unless \$module/, 'the path is the default name, which selects no patches';

    is ${ $both->apply(spew("$dir/empty.pm", '')) }, '', 'an empty file comes back at once';

    my $text = "=pod\n\n=cut\n1;\n";
    $ref = $both->apply(\$text, 'Foo.pm');
    is $ref, \$text, 'a reference is filtered in place';
    is $text, qq{#line 1 "-e"\n\n#line 4\n1;\n}, 'the file name defaults to "-e"';

    $text = "=pod\n1;\n";
    is ${ QOR::Filter->new->apply(\$text) }, "=pod\n1;\n", 'no filters, no change';

    my $missing = "$dir/missing.pm";
    ok !eval { $both->apply($missing); 1 }, 'a missing file fails';
    like $@, qr/^Can't open \Q$missing\E: No such file or directory$/, 'and names it';

    ok !eval { QOR::Filter->new('../Evil'); 1 }, 'a filter name must be a plain word';
    like $@, qr/^invalid filter name '\.\.\/Evil'$/, 'with a clear message';
    ok !eval { QOR::Filter->new('Missing'); 1 }, 'an unknown filter fails';
};

done_testing;
